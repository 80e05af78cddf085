// The designer's colours: its tables, the bottles that take on their tint, and the patterns that do.

#include "scene/nail/NailDesign.h"

#include "component/effect/NailLogic.h"
#include "depends/itemstore/CSVParse.h"
#include "depends/lqlibrary/ImageColorHelper.h"
#include "engine/core/Log.h"
#include "engine/files/TextParsing.h"
#include "scene/nail/NailCategories.h"

using namespace engine;
using namespace nail_categories;

namespace {

// Set on the icon and not on its frame, so that `choosePatternColor` can find it among the
// children of a framed cell.
constexpr const char* kIconName = "icon";
// Marks the overlays whose texture `updateToolHSB` swaps for a tinted one.
constexpr const char* kTintedName = "tinted";

/// The numbers of a bottle's pictures in its folder.
enum BottlePart { kGlass = 1, kNeck = 2, kBristles = 4, kLiquid = 5, kShine = 6 };

// A cell that does not parse as a number counts as 0.
int readNumber(const CSVParse& table, unsigned row, std::string_view column) {
    return static_cast<int>(parseNumber(table.getDatas(row, column)).value_or(0));
}

// Column "a" fills the saturation and "i" the brightness.
NailDesign::HSB readShift(const CSVParse& table, unsigned row) {
    return {readNumber(table, row, "h"), readNumber(table, row, "a"), readNumber(table, row, "i")};
}

Color3 readColor(const CSVParse& table, unsigned row) {
    const auto channel = [&](const char* name) {
        // The cast keeps the low eight bits, so the tables must stay within 0 to 255: a 256 would
        // turn into 0.
        return static_cast<std::uint8_t>(readNumber(table, row, name));
    };
    return {channel("r"), channel("g"), channel("b")};
}

std::string bottlePicture(const std::string& folder, BottlePart part) {
    return formatText("%s/%d.png", folder.c_str(), part);
}

/// Without its picture the overlay is an empty sprite.
Sprite* addOverlay(Node& parent, const std::string& path) {
    Sprite* overlay = Sprite::create();
    overlay->setImage(path);
    overlay->setPosition(parent.getContentSize().center());
    parent.addChild(overlay);
    return overlay;
}

/// Lays a pattern's icon on a sample nail.
Node* framePattern(Node* icon) {
    Sprite* frame = Sprite::create("nail/pattern/pattern_bg.png");
    if (!frame) {
        return icon;
    }
    icon->setPosition(frame->getContentSize().center());
    frame->addChild(icon);
    addOverlay(*frame, "nail/pattern/pattern_light.png");
    return frame;
}

} // namespace

// Row 0 is skipped, so row 1 of a table becomes index 0 of its list. The three paint tables are
// read in step, by the row count of the first, so that one index means the same colour in all
// three lists. If one table is missing, all three lists stay empty and `choosePolish` does
// nothing.
void NailDesign::initColor() {
    const CSVParse* pureShifts = CSVParse::create("nail/pure_color/hsb.csv");
    const CSVParse* blingShifts = CSVParse::create("nail/bling_color/hsb.csv");
    const CSVParse* pureColors = CSVParse::create("nail/pure/rgba.csv");
    if (pureShifts && blingShifts && pureColors) {
        for (unsigned row = 1; row < pureShifts->getRows(); ++row) {
            _pureHSBs.push_back(readShift(*pureShifts, row));
            _blingHSBs.push_back(readShift(*blingShifts, row));
            _pureColors.push_back(readColor(*pureColors, row));
        }
    }
    if (const CSVParse* patternColors = CSVParse::create("nail/checkboxcolors.csv")) {
        for (unsigned row = 1; row < patternColors->getRows(); ++row) {
            _patternColors.push_back(readColor(*patternColors, row));
        }
    }
}

// Polish and glitter

Texture* NailDesign::getTextureWithHSB(const std::string& path, HSB shift) {
    // Loads the picture afresh each time, so a shift applies to the original colours and does not
    // add up with the one chosen before.
    std::optional<Image> image = Image::load(path);
    if (!image) {
        return nullptr;
    }
    ImageColorHelper::imageWithHSB(&*image, shift.hue, shift.saturation, shift.brightness);
    return Texture::create(*image);
}

// Needs the lists from `initColor` and a finger layer. Both members are set before either tool is
// dressed, because `getPictureFolder` and `updateToolHSB` tell the two apart by comparing with
// `_glitterTool`.
void NailDesign::initTools() {
    _polishTool = _toolBar->getTool(1, 1);
    _glitterTool = _toolBar->getTool(1, 2);
    if (!_polishTool || !_glitterTool) {
        return;
    }
    dressPaintTool(_polishTool);
    dressPaintTool(_glitterTool);
    choosePolish(0);
    updateToolHSB(_glitterTool, 0);
    if (auto* logic = _glitterTool->getLogic<NailLogic_1>()) {
        logic->updateIndex(1);
    }
}

std::string NailDesign::getPictureFolder(const Tool* tool) const {
    return tool == _glitterTool ? "nail/bling_color" : "nail/pure_color";
}

// Lays the bottle's parts over the tool's sprites. The liquid is not among them, since
// `updateToolHSB` sets it as the texture of the select sprite itself.
void NailDesign::dressPaintTool(Tool* tool) {
    if (auto* logic = tool->getLogic<NailLogic_1>()) {
        logic->setSmearClipping(_fingerLayer->getSmearClipping());
    }
    const std::string folder = getPictureFolder(tool);
    addOverlay(*tool->getNormalSprite(), bottlePicture(folder, kGlass));
    addOverlay(*tool->getNormalSprite(), bottlePicture(folder, kNeck))->setName(kTintedName);
    addOverlay(*tool->getSelectSprite(), bottlePicture(folder, kShine));
    addOverlay(*tool->getUseSprite(), bottlePicture(folder, kBristles))->setName(kTintedName);
}

// An index beyond the table leaves the bottle as it is: with 12 shifts, 11 is the last that works.
// Each of the three parts is replaced on its own, so a picture that fails to load leaves just that
// part in its former colour.
void NailDesign::updateToolHSB(Tool* tool, std::size_t index) {
    const std::vector<HSB>& shifts = tool == _glitterTool ? _blingHSBs : _pureHSBs;
    if (!tool || index >= shifts.size()) {
        return;
    }
    const HSB shift = shifts[index];
    logDebug("%s : HSB-H:%d,S:%d,B:%d", __func__, shift.hue, shift.saturation, shift.brightness);

    const auto tint = [&](Sprite* sprite, BottlePart part) {
        Texture* tinted = getTextureWithHSB(bottlePicture(getPictureFolder(tool), part), shift);
        if (sprite && tinted) {
            sprite->setTexture(tinted);
        }
    };
    tint(tool->getNormalSprite()->getChildByName<Sprite>(kTintedName), kNeck);
    tint(tool->getUseSprite()->getChildByName<Sprite>(kTintedName), kBristles);
    tint(tool->getSelectSprite(), kLiquid);
}

// Bottle and smear take their colour from different tables: the bottle is a shifted picture, the
// smear a plain RGB value. `initColor` fills both lists together, so the check here covers the one
// in `updateToolHSB` too.
void NailDesign::choosePolish(std::size_t index) {
    if (index >= _pureColors.size()) {
        return;
    }
    const auto [red, green, blue] = _pureColors[index];
    logDebug("============>pure color : %d , %d , %d", red, green, blue);
    updateToolHSB(_polishTool, index);
    setPowderEnable(_polishTool, false);
    _fingerLayer->setSmearTarget(Color4{red, green, blue, kOpaque});
}

void NailDesign::chooseGlitter(std::size_t index) {
    updateToolHSB(_glitterTool, index);
    setPowderEnable(_glitterTool, true);
}

// Accepts null, since the tool members are empty when the tool bar lacks them.
void NailDesign::setPowderEnable(Tool* tool, bool enabled) {
    if (auto* logic = tool ? tool->getLogic<NailLogic_1>() : nullptr) {
        logic->setPowderEnable(enabled);
    }
}

// Patterns

NailDesign::NodeList NailDesign::loadIconData(const std::string& category) {
    NodeList cells = NailScreen::loadIconData(category);
    for (std::size_t position = 0; position < cells.size(); ++position) {
        Node* icon = cells[position];
        icon->setName(kIconName);
        // The first pattern is none at all, and takes no colour.
        if (category == kPattern && position > 0) {
            // Takes the colour from the nail, so icons loaded later match the pattern that is
            // already on it.
            icon->setColor(getPatternColor());
            cells[position] = framePattern(icon);
        }
    }
    return _iconCache[category] = std::move(cells);
}

void NailDesign::onCheckBoxClick(Object* sender, CheckBoxEvent event) {
    if (_adapter->getType() == kPattern && event == CheckBoxEvent::Selected) {
        for (std::size_t index = 0; index < _patternColors.size(); ++index) {
            if (findColorBox(index) == sender) {
                choosePatternColor(index);
            }
        }
    }
    // Runs for a deselection as well: when the box that matches the nail is tapped and loses its
    // tick, this puts the tick back.
    showPatternColor();
}

// The index must lie within `_patternColors`; `onCheckBoxClick` takes it from a loop over that
// list.
void NailDesign::choosePatternColor(std::size_t index) {
    const Color3 color = _patternColors[index];
    logDebug("%s : COLOR-R:%d,G:%d,B:%d", "onCheckBoxClick", color.r, color.g, color.b);
    for (Node* cell : _adapter->getItems()) {
        if (Node* icon = cell->getChildByName(kIconName)) {
            icon->setColor(color);
        }
    }
    if (Sprite* pattern = _fingerLayer->getPattern()) {
        pattern->setColor(color);
    }
}

// The nail keeps its pattern's colour from one visit to the next, so it is the nail that the boxes follow.
void NailDesign::showPatternColor() {
    for (std::size_t index = 0; index < _patternColors.size(); ++index) {
        if (ui::CheckBox* box = findColorBox(index)) {
            // Clears the boxes that do not match as well as ticking the one that does, so they act
            // as a radio group.
            box->setSelected(_patternColors[index] == getPatternColor());
        }
    }
}

Color3 NailDesign::getPatternColor() const {
    const Sprite* pattern = _fingerLayer->getPattern();
    return pattern ? pattern->getColor() : kWhite;
}

ui::CheckBox* NailDesign::findColorBox(std::size_t index) const {
    // Box names count from 1: index 0 is "pattern_color_1".
    return findView<ui::CheckBox>(_nailPanel, formatText("pattern_color_%zu", index + 1));
}
