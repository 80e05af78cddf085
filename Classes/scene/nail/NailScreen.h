#pragma once

#include "scene/SalonScreen.h"

/// What the hand screen and the nail designer share: the backdrop, the item drawer, and the music.
class NailScreen : public SalonScreen {
public:
    // Nothing of these screens goes on to the next.
    void initSaveBoneNames(BoneNames*) override {}
    void initSaveBoneNamesEyelash(BoneNames*) override {}

    void initGridAndAdapter() override;
    std::string getMakeUpRootPath() override { return "content/nail"; }

    void toolAdded(Tool* tool) override;
    void toolCanNotUse(Tool* tool) override;

protected:
    /// Set while the player is on her way from the designer back to the hand.
    static constexpr const char* kFingerToHandKey = "fingerToHand";

    /// Begins with `addInterface`.
    virtual void initUi() = 0;

    void addInterface(const std::string& logoPath);
    /// The backdrop, and the tools of that file on their table.
    void furnish(const std::string& toolTablePath);
    bool isTouchOverDrawer(const Tool& tool) const { return isTouchOver(tool, *_drawer); }

    void beginStay();
    void endStay();
    static void praiseItem();

    engine::Handle<StudioLayer> _nailPanel;

private:
    engine::Handle<Node> _drawer;
};
