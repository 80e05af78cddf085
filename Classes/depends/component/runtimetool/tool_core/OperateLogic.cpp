/*
 * Runs what accompanies a tool's stroke: a looping sound, a particle and timers. touchDown starts
 * the sound and particle, touchMove keeps the particle at the tool's action point, and touchEnd
 * ends everything through stopStroke. Between strokes the particle is kept, hidden and paused, and
 * setData replaces it through dataRefresh. Subclasses add timers with repeatDuringStroke and
 * announce their progress with post.
 */
#include "depends/component/runtimetool/tool_core/OperateLogic.h"

#include "depends/component/runtimetool/tool_core/Tool.h"
#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/motion/Scheduler.h"

using namespace engine;

namespace {

constexpr int kParticleZ = 50;
const Vec2 kParticleParking(-100, -100);

} // namespace

const ClassBootLoader<OperateLogic> OperateLogic::OperateLogicgd{"OperateLogic"};

OperateLogic::~OperateLogic() {
    // The particle hangs on the scene node and the sound plays on its own, so neither would end
    // with this object.
    stopLoopSound();
    removeParticle();
}

void OperateLogic::dataRefresh() {
    renewParticle(kParticleZ);
}

void OperateLogic::touchDown(Vec2) {
    // A second touchDown without a touchEnd would overwrite the sound's id, and the first loop
    // could no longer be stopped.
    stopLoopSound();
    _loopSound = LQAudioUtil::getInstance()->playEffect(bean().soundLoop, true);
    if (_particle) {
        // Moved before it is shown, so that it does not appear at the parking place.
        leadParticle();
        _particle->setVisible(true);
        _particle->resume();
        _particle->restart();
    }
}

void OperateLogic::touchMove(Vec2, Vec2) {
    leadParticle();
}

void OperateLogic::touchEnd(Vec2) {
    stopStroke();
}

void OperateLogic::touchClick(Vec2) {
    LQAudioUtil::getInstance()->playEffect(bean().soundClick);
}

void OperateLogic::addResult(Node* node) {
    if (node && std::ranges::count(_results, node, &Handle<Node>::get) == 0) {
        _results.emplace_back(node);
    }
}

void OperateLogic::setData(const ToolBean* data) {
    _data = data;
    dataRefresh();
}

// A particle made earlier stays on its old node until setData renews it.
void OperateLogic::setToolAndNode(Tool* tool, Node* node) {
    _tool = tool;
    _node = node;
}

void OperateLogic::stopStroke() {
    stopLoopSound();
    parkParticle();
    // The list is emptied as it is taken, so a further stop, or one without a touchDown, finds no
    // timers.
    for (const std::string& key : std::exchange(_strokeTimers, {})) {
        scheduler().unschedule(this, key);
    }
}

void OperateLogic::renewParticle(int zOrder) {
    if (bean().particle.empty()) {
        return;
    }
    removeParticle();
    _particle = ParticleEmitter::create(bean().particle);
    parkParticle();
    if (_node) {
        _node->addChild(_particle, zOrder);
    }
}

void OperateLogic::repeatDuringStroke(const std::string& key, float interval,
                                      std::function<void(float)> callback) {
    _strokeTimers.push_back(key);
    scheduler().schedule(this, key, interval, std::move(callback));
}

void OperateLogic::post(const char* event, const std::string& name) const {
    // The data lives on the stack for this call only, so a listener must copy what it wants to
    // keep.
    LogicData data{_tool, name};
    events().dispatchCustom(event, &data);
}

const ToolBean& OperateLogic::bean() const {
    // Static, so that the returned reference stays valid.
    static const ToolBean none;
    return _data ? *_data : none;
}

Armature* OperateLogic::armature() const {
    return dynamic_cast<Armature*>(bean().target.get());
}

bool OperateLogic::checkArmature() const {
    if (_data && !armature()) {
        logError("传入数据与逻辑处理类所需数据不符...");
    }
    return armature() != nullptr;
}

Bone* OperateLogic::findBone(std::string_view name) const {
    const Armature* model = armature();
    return model ? model->getBone(name) : nullptr;
}

void OperateLogic::stopLoopSound() {
    if (_loopSound != 0) {
        // The id is zeroed as it is handed over, so a repeated call stops nothing twice.
        LQAudioUtil::getInstance()->stopEffectBySoundId(std::exchange(_loopSound, 0));
    }
}

void OperateLogic::leadParticle() {
    if (_particle && _tool) {
        _particle->setPosition(_tool->getActionPos());
    }
}

void OperateLogic::parkParticle() {
    if (_particle) {
        _particle->setVisible(false);
        _particle->setPosition(kParticleParking);
        _particle->pause(); // A screen has dozens of these, and all but one are unseen.
    }
}

void OperateLogic::removeParticle() {
    if (_particle) {
        _particle->removeFromParent();
    }
}
