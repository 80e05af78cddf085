#pragma once

#include "depends/component/runtimetool/tool_core/LogicData.h"
#include "depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "depends/component/runtimetool/tool_core/ToolBean.h"
#include "engine/audio/AudioBackend.h"
#include "engine/rig/Armature.h"
#include "engine/scene/ParticleEmitter.h"

class Tool;

/// What a tool does to the model. The base plays the tool's sounds and leads its particle; a subclass calls
/// it first and adds its own work. All points are the tool's response point, in world space.
class OperateLogic : public PlugIn<OperateLogic, engine::Object> {
public:
    using Vec2 = engine::Vec2;

    ~OperateLogic() override;
    virtual bool init() { return true; }

    /// The bean was assigned.
    virtual void dataRefresh();
    virtual void touchDown(Vec2 point);
    virtual void touchMove(Vec2 previous, Vec2 current);
    /// Comes without a `touchDown` when a touch is cancelled early.
    virtual void touchEnd(Vec2 point);
    /// The tool was tapped without being used.
    virtual void touchClick(Vec2 point);

    /// Keeps a product of the logic, once.
    virtual void addResult(engine::Node* node);
    virtual void clearResults() {}
    const std::vector<engine::Handle<engine::Node>>& getResults() const { return _results; }

    /// The bean belongs to the tool.
    void setData(const ToolBean* data);
    const ToolBean* getData() const { return _data; }
    /// The particle and other products are added to `node`.
    void setToolAndNode(Tool* tool, engine::Node* node);

    /// Stops the sound, particle and timers of a stroke, and reports nothing.
    void stopStroke();

protected:
    void renewParticle(int zOrder);
    /// Calls back until the stroke ends.
    void repeatDuringStroke(const std::string& key, float interval, std::function<void(float)> callback);

    /// Posts one of the logic events with the tool and its bone's name, or another name.
    void post(const char* event) const { post(event, bean().boneName); }
    void post(const char* event, const std::string& name) const;

    /// An empty bean until one is set.
    const ToolBean& bean() const;
    /// Null when the bean's target is no armature.
    engine::Armature* armature() const;
    /// Logs when there is a bean but no armature.
    bool checkArmature() const;
    engine::Bone* findBone(std::string_view name) const;
    /// What a bone shows; null when that is nothing, or no `T`.
    template <class T = engine::Node>
    T* displayOf(std::string_view boneName) const {
        const engine::Bone* bone = findBone(boneName);
        return bone ? bone->getDisplayNode<T>() : nullptr;
    }

    std::vector<engine::Handle<engine::Node>> _results;
    engine::Weak<Tool> _tool;
    engine::Weak<engine::Node> _node;

private:
    static const ClassBootLoader<OperateLogic> OperateLogicgd;

    void stopLoopSound();
    void leadParticle();
    void parkParticle();
    void removeParticle();

    const ToolBean* _data = nullptr;
    engine::SoundId _loopSound = 0;
    engine::Weak<engine::ParticleEmitter> _particle;
    std::vector<std::string> _strokeTimers;
};
