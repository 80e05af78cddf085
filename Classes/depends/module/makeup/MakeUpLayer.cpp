/*
 * Runs a make-up screen: it builds the model and the grid, fills a tool bar from a table, and
 * answers the events of the shared tool manager. The current tool links these parts, because its
 * target path is the category that the grid shows. A tapped item goes to the tool's make-up logic
 * if it has one, and otherwise straight onto the model's bones. The finished painting can be taken
 * off the bones as sprites, or several bones can be drawn into one picture. The model must exist
 * before the tools are loaded, since each tool receives it as its target.
 */
#include "depends/module/makeup/MakeUpLayer.h"

#include "component/helper/GXHelper.h"
#include "component/helper/ItemParts.h"
#include "depends/component/runtimetool/tool_core/Logic_MakeUp.h"
#include "depends/component/runtimetool/tool_core/ToolManager.h"
#include "depends/component/smearnode/SmearBone.h"
#include "depends/itemstore/CSVParse.h"
#include "depends/itemstore/ZRTManager.h"
#include "depends/lqlibrary/utils/FileUtility.h"
#include "depends/lqlibrary/utils/LeadingInt.h"
#include "engine/core/Log.h"
#include "engine/files/TextParsing.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"

#include <bit>
#include <cstdlib>

using namespace engine;

namespace {

/// The columns from this one on are free: a tool keeps them as its configuration.
constexpr unsigned kFirstExtraColumn = 20;

// The spotlight is added under this name and found by it again for removal.
constexpr const char* kSpotlightName = "ClippingNode";
constexpr Color4 kSpotlightShade{0, 0, 0, 120};

/// One tool's line of a tool table.
struct ToolRow {
    const CSVParse& table;
    unsigned row;

    const char* text(std::string_view column) const { return table.getDatas(row, column); }
    // A cell that does not parse as a point gives the default one, so it does not cost the whole
    // row.
    Vec2 point(std::string_view column) const { return parsePoint(text(column)).value_or(Vec2()); }
};

void readPlugIns(const ToolRow& row, Tool& tool) {
    // The table names the effects, and the tool keeps what the manager returns for each name.
    // itemClick later hands the click state back to the manager to run it.
    ToolManager* manager = ToolManager::getInstance();
    tool.setDefaultState(manager->addDefaultEffect(row.text("defaultEffect")));
    tool.setBeforeState(manager->addBeforeEffect(row.text("beforeEffect")));
    tool.setUsingState(manager->addUsingEffect(row.text("usingEffect")));
    tool.setAfterState(manager->addAfterEffect(row.text("afterEffect")));
    tool.setClickState(manager->addClickEffect(row.text("clickEffect")));
    tool.setLogicCode(manager->addLogic(row.text("logic")));
}

void readConfiguration(const ToolRow& row, Tool& tool) {
    // Row 0 holds the headings, which serve as keys for this row's cells. The first empty heading
    // ends the loop, so columns behind a gap are not read.
    for (unsigned column = kFirstExtraColumn; *row.table.getData(0, column) != '\0'; ++column) {
        const char* key = row.table.getData(0, column);
        tool.insertConfigData(key, row.text(key));
    }
}

Tool* readTool(const ToolRow& row, Object* model) {
    Tool* tool = Tool::create(row.text("defaultImg"), row.text("selectImg"), row.text("useImg"));
    if (!tool) {
        return nullptr;
    }
    tool->setToolTag(row.text("tag"));
    tool->setDragPoint(row.point("dragPoint"));
    tool->setResponsePoint(row.point("responsePoint"));
    tool->setActionPoint(row.point("actionPoint"));
    readPlugIns(row, *tool);
    readConfiguration(row, *tool);
    tool->setLogicData({.target = model,
                        .boneName = row.text("boneName"),
                        .brushPath = row.text("brushPath"),
                        .targetPath = row.text("targetPath"),
                        .particle = row.text("particle"),
                        .soundLoop = row.text("soundLoop"),
                        .soundClick = row.text("soundClick")});
    return tool;
}

Sprite* copyPainting(const SmearBone& canvas) {
    Sprite* copy = Sprite::createWithTexture(canvas.getTexture());
    copy->setFlippedY(true);
    return copy;
}

/// A sprite that lies, in the world, where the bone's picture does. Null when the bone shows none.
Sprite* copyDisplay(const Armature& model, const Bone& bone) {
    Sprite* copy = nullptr;
    if (const auto* canvas = bone.getDisplayNode<SmearBone>()) {
        copy = copyPainting(*canvas);
        // The canvas's transform is taken as relative to the model, so the model's own goes in
        // front. The skin's transform below is used as it is.
        copy->setNodeToParentTransform(model.getNodeToWorldTransform() *
                                       canvas->getSprite()->getNodeToWorldTransform());
    } else if (const auto* skin = bone.getDisplayNode<Sprite>()) {
        copy = Sprite::createWithSpriteFrame(skin->getSpriteFrame());
        copy->setNodeToParentTransform(skin->getNodeToWorldTransform());
    }
    return copy;
}

} // namespace

bool MakeUpLayer::initWithFile(const std::string& jsonPath) {
    return StudioLayer::initWithFile(jsonPath) && initModule();
}

bool MakeUpLayer::initWithVLBFile(const std::string& path) {
    return StudioLayer::initWithVLBFile(path) && initModule();
}

bool MakeUpLayer::initWithNoFile() {
    return VFLayer::init() && initModule();
}

bool MakeUpLayer::initModule() {
    // The model comes first because the look is applied to it. The two name lists are filled once
    // here, and saveMakeUpInMap later walks the first of them.
    initModel();
    replaceModel();
    initSaveBoneNames(&_saveBoneNames);
    initSaveBoneNamesEyelash(&_saveBoneNamesEyelash);
    initGridAndAdapter();
    return true;
}

void MakeUpLayer::onEnterStage() {
    StudioLayer::onEnterStage();
    // The tool manager is shared, so the hooks are set on each entry to the stage: a layer that
    // comes back takes the events over again.
    installToolHooks();
}

void MakeUpLayer::installToolHooks() {
    const auto hook = [this](void (MakeUpLayer::*operation)(Tool*)) {
        // Binds the method to this layer, so that the manager can call it with nothing but the
        // tool.
        return guarded(this, std::bind_front(operation, this));
    };
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolBeginCallback(hook(&MakeUpLayer::toolBegin));
    manager->setToolMoveCallback(hook(&MakeUpLayer::toolMove));
    manager->setToolEndCallback(hook(&MakeUpLayer::toolEnd));
    manager->setToolClickCallback(hook(&MakeUpLayer::toolClick));
    // This callback has to return an answer, so it holds the layer weakly itself and returns false
    // once the layer is gone.
    manager->setTouchToolCallback(
        [layer = Weak<MakeUpLayer>(this)](Tool* tool) { return layer && layer->touchTool(tool); });
    manager->setToolNotUseCallback(hook(&MakeUpLayer::toolCanNotUse));
}

ToolPageControl* MakeUpLayer::loadTools(const std::string& tablePath, float pageHeight, float marginBottom) {
    ToolPageControl* bar = ToolPageControl::create(pageHeight);
    bar->setMarginBottom(marginBottom);
    bar->setPageChaneCallback(guarded(this, std::bind_front(&MakeUpLayer::pageChange, this)));

    const CSVParse* table = CSVParse::create(tablePath);
    for (unsigned line = 1; table && line < table->getRows(); ++line) {
        const ToolRow row{*table, line};
        // A row whose tool cannot be created is skipped, and the rest are still read.
        if (Tool* tool = readTool(row, _model)) {
            // The table counts pages from 1 and the bar from 0, so "3" becomes 2.
            bar->addTool(tool, leadingInt(row.text("page")) - 1);
            ToolManager::getInstance()->registerTool(tool);
            // Called last, when the bar and the manager both know the tool.
            toolAdded(tool);
        }
    }
    return bar;
}

void MakeUpLayer::toolBegin(Tool* tool) {
    if (!touchTool(tool)) {
        // A tool that touchTool turns down is taken out of use at once, and the grid stays as it
        // was.
        ToolManager::getInstance()->toolExitUse();
    } else if (tool->getToolBean()->targetPath.empty()) {
        // Without a target path the tool has no category, so there is nothing for the grid to
        // show.
        hideGrid();
    } else if (tool != _currentTool) {
        // Taking up the current tool again leaves the grid alone, whereas a click on it closes the
        // grid.
        openGridFor(tool);
    }
}

void MakeUpLayer::toolClick(Tool* tool) {
    if (tool->getToolBean()->targetPath.empty()) {
        hideGrid();
    } else if (tool == _currentTool) {
        hideGrid();
        // Forgetting the tool makes the next click on it open the grid again.
        _currentTool = nullptr;
    } else {
        openGridFor(tool);
    }
}

void MakeUpLayer::openGridFor(Tool* tool) {
    // Set first, because getCurrentCategory reads it on the next line. The grid is shown after it
    // has its new data.
    _currentTool = tool;
    changeGridData(getCurrentCategory());
    showGrid();
}

void MakeUpLayer::pageChange(int) {
    // Without this, a click on the same tool after the page change would count as the closing one.
    _currentTool = nullptr;
    hideGrid();
}

std::string MakeUpLayer::getCurrentCategory() const {
    return _currentTool ? _currentTool->getToolBean()->targetPath : std::string();
}

void MakeUpLayer::itemClick(GridView*, long index) {
    Tool* tool = _currentTool;
    const std::string category = getCurrentCategory();
    // The tool is tested first, so the lock is not looked up for an empty category. A locked item
    // leaves both the model and the marked cell unchanged.
    if (!tool || ZRTManager::getInstance()->isFree(category, index) != ZRTManager::kFree) {
        return;
    }
    if (auto* logic = tool->getLogic<Logic_MakeUp>()) {
        // The logic must have the new index before the click effect runs, as the effect is what
        // follows the choice here.
        logic->updateIndex(index);
        ToolManager* manager = ToolManager::getInstance();
        manager->executeEffect(tool, tool->getClickState(), manager->getClickNames(), true);
    } else {
        changeClothes(category, index);
    }
    _adapter->setChoose(index);
}

std::string MakeUpLayer::getIconPath(const std::string& category) {
    return formatText("%s/%s/icon", getMakeUpRootPath().c_str(), category.c_str());
}

MakeUpLayer::NodeList MakeUpLayer::getIconData(const std::string& category) {
    return isIconLoaded(category) ? getIconDataInMap(category) : loadIconData(category);
}

MakeUpLayer::NodeList MakeUpLayer::loadIconData(const std::string& category) {
    const std::string folder = getIconPath(category);
    const int count = FileUtility::getImgFileCount(folder);
    logDebug("icon count = %d", count);

    NodeList icons;
    for (int number = 1; number <= count; ++number) {
        // The icons are numbered from 1 without gaps. If 2.png does not load, 3.png takes the
        // second cell.
        if (Sprite* icon = Sprite::create(formatText("%s/%d.png", folder.c_str(), number))) {
            icons.emplace_back(icon);
        }
    }
    // The list is moved into the cache and the entry is copied out. Calling this directly reads
    // the folder again and replaces the entry, while getIconData goes to the cache first.
    return _iconCache[category] = std::move(icons);
}

void MakeUpLayer::changeGridData(const std::string& category) {
    if (logAssert(_adapter != nullptr, "数据适配器Apdapter未初始化")) {
        _adapter->setData(getIconData(category), category);
        _adapter->defaultChoose();
    }
}

bool MakeUpLayer::changeClothes(const std::string& category, long index) {
    if (!_model) {
        logError("没有初始化MakeUp界面的模特...");
        return false;
    }
    Bone* firstPart = _model->getBone(category + "_1");
    // The first part stands for the whole category: for "lip" the bone "lip_1" must exist, or the
    // model is left untouched and the answer is false.
    if (!firstPart) {
        return false;
    }
    // Of the parts that the item has no picture for, only the first is taken off.
    firstPart->showDisplay(Bone::kNoDisplay);
    const std::string pictures =
        formatText("%s/%s/%ld", getMakeUpRootPath().c_str(), category.c_str(), index);
    showItemParts(*_model, category, pictures, false);
    return true;
}

void MakeUpLayer::changeBoneSkin(const std::string& boneName, const std::string& imagePath) {
    if (!_model) {
        logError("模特未初始化...");
    } else if (Sprite* picture = Sprite::create(imagePath)) {
        GXHelper::getInstance()->changeBoneSkin(_model, boneName, picture);
    }
}

void MakeUpLayer::showBoneTips(const std::string& boneName) {
    const Bone* bone = _model ? _model->getBone(boneName) : nullptr;
    // A bone that is missing or shows nothing gives no stencil, and then no shade is laid over the
    // screen.
    if (Sprite* stencil = bone ? copyDisplay(*_model, *bone) : nullptr) {
        ClippingNode* spotlight = ClippingNode::create(stencil);
        // Inverted, the stencil keeps the shade off the bone's picture and lets it fall on the
        // rest.
        spotlight->setInverted(true);
        spotlight->setAlphaThreshold(0);
        spotlight->addChild(ColorLayer::create(kSpotlightShade));
        _uiLayer->addChild(spotlight, 0, kSpotlightName);
    }
}

void MakeUpLayer::hideBoneTips() {
    _uiLayer->removeChildByName(kSpotlightName);
}

void MakeUpLayer::setMakeUpSizeAndScale(Size size, float scale) {
    // renderBones takes its picture size from here at each call, so set it beforehand.
    _makeUpSize = size;
    _makeUpScale = scale;
}

Sprite* MakeUpLayer::renderBones(const BoneNames& names, Vec2 offset) {
    RenderTexture* picture = _model ? RenderTexture::create(_makeUpSize) : nullptr;
    if (!picture) {
        return Sprite::create();
    }
    // Puts the model's origin at the middle of the bottom edge: with a width of 512 and no offset,
    // x = 0 lands at 256.
    const Affine shift = Affine::translation(offset + Vec2(_makeUpSize.width / 2, 0));
    picture->beginWithClear();
    // The order of the names is the order of drawing, so later bones cover earlier ones. Bones
    // that are missing or show nothing are passed over.
    for (const std::string& name : names) {
        const Bone* bone = _model->getBone(name);
        if (Node* display = bone ? bone->getDisplayNode() : nullptr) {
            // The shift is passed in as the parent transform, so the display is drawn elsewhere
            // without its own position being changed.
            display->visit(renderer(), shift);
        }
    }
    picture->end();
    Texture* texture = picture->getTexture();
    // A power of two has a single bit set: 512 by 1024 passes, while a side of 600 does not.
    logAssert(std::has_single_bit<unsigned>(texture->getWidth()) &&
                  std::has_single_bit<unsigned>(texture->getHeight()),
              "Mipmap texture only works in POT textures");
    // Mipmaps are made from the finished picture, so this has to come after end().
    texture->generateMipmaps();
    return Sprite::createWithTexture(texture);
}

Sprite* MakeUpLayer::getMakeUpSprite(const std::string& boneName) {
    if (!_model) {
        logError("makeup model 未初始化...");
        return Sprite::create();
    }
    const Bone* bone = _model->getBone(boneName);
    const auto* canvas = bone ? bone->getDisplayNode<SmearBone>() : nullptr;
    // A bone without a canvas gives an empty sprite and not null, which lets saveMakeUpInMap use
    // the result directly.
    return canvas ? copyPainting(*canvas) : Sprite::create();
}

void MakeUpLayer::saveMakeUpInMap(SpriteMap& sprites, bool withMipmaps) {
    // Entries from an earlier save go first, so the map ends up with just the names in the list.
    sprites.clear();
    for (const std::string& name : _saveBoneNames) {
        Sprite* sprite = getMakeUpSprite(name);
        // The empty sprite that stands for an unpainted bone may have no texture, hence the second
        // test.
        if (withMipmaps && sprite->getTexture()) {
            sprite->getTexture()->generateMipmaps();
        }
        // A bone without a painting gets its entry too, so each saved name can be found in the
        // map.
        sprites[name] = sprite;
    }
}
