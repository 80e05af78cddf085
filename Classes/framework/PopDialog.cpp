/*
 * Asks a yes-or-no question in a panel that grows into view, then shrinks towards a target point
 * and runs the callback for the answer. A weak static pointer marks the open dialog until its
 * closing flight is over or clearDialog is called, and a second request in the meantime is
 * dropped. Clicks lead to dialogClose, whose flight ends by calling back and removing the layer.
 */
#include "framework/PopDialog.h"

#include "depends/lqlibrary/audio/LQAudioUtil.h"
#include "depends/lqlibrary/utils/LQVisibleRect.h"
#include "engine/core/CallIfSet.h"
#include "engine/motion/Actions.h"

using namespace engine;

namespace {
constexpr const char* kPlainLayout = "res/exit.vlb";
constexpr float kCloseSeconds = 0.5f;
} // namespace

Weak<PopDialog> PopDialog::m_pPopDialog;

void PopDialog::showInNode(Node* host, const std::string& animation, Callback onYes, Node* fromNode,
                           Callback onNo, const std::string& layout) {
    if (m_pPopDialog || !host) {
        return;
    }
    if (PopDialog* dialog = create(layout.empty() ? kPlainLayout : layout, fromNode)) {
        m_pPopDialog = dialog;
        host->addChild(dialog, kPopUpZOrder);
        dialog->setYesBtnCall(std::move(onYes));
        dialog->setNoBtnCall(std::move(onNo));
        dialog->dialogShow(animation);
    }
}

PopDialog* PopDialog::create(const std::string& layout, Node* fromNode) {
    return engine::create<PopDialog>(layout, fromNode);
}

void PopDialog::clearDialog() {
    if (PopDialog* dialog = std::exchange(m_pPopDialog, nullptr)) {
        dialog->removeFromParent();
    }
}

bool PopDialog::init(const std::string& layout, Node* fromNode) {
    // Loading can succeed without a layout, so finding the panel is the real test.
    _panel = initWithVLBFile(layout) ? findViewByName(_rootNode, "rate_abs") : nullptr;
    if (!_panel) {
        return false;
    }
    _panel->setAnchorPoint({0.5f, 0.5f});
    _panel->setIgnoresAnchor(false);
    // Worked out once, so later movement of fromNode does not shift the target.
    _closeTarget = fromNode ? fromNode->convertToWorldSpace(fromNode->getContentSize().center())
                            : LQVisibleRect::getPosition(320, 480, BorderType::Offset, BorderType::Offset);
    return true;
}

void PopDialog::dialogShow(const std::string& animation) {
    playAnimation(animation);
    _panel->runAction(act::sequence(act::scaleTo(0.2f, 1.2f), act::scaleTo(0.1f, 1)));
}

void PopDialog::dialogClose(bool yes) {
    // A further click during the half-second flight is ignored, so the first answer stands and one
    // callback runs.
    if (std::exchange(_isClosing, true)) {
        return;
    }
    TimedAction* flight =
        act::together(act::moveTo(kCloseSeconds, _closeTarget), act::scaleTo(kCloseSeconds, 0));
    _panel->runAction(act::sequence(act::eased(ease::backIn, flight), act::call([this, yes] {
                                        callIfSet(yes ? _onYes : _onNo);
                                        removeFromParent();
                                        // The callback may already have called clearDialog, as
                                        // SceneEnter::enterScene does, and a newer dialog could
                                        // then be registered; that one must stay.
                                        if (m_pPopDialog == this) {
                                            m_pPopDialog = nullptr;
                                        }
                                    })));
}

void PopDialog::onButtonClick(Object* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended) {
        return;
    }
    const std::string name = nameOf(sender);
    if (name == "btn_rateit" || name == "btn_rateit_0") {
        dialogClose(name == "btn_rateit");
        LQAudioUtil::getInstance()->playEffect("sound/ui/bt_common.mp3");
    } else if (name == "btn_cloes") {
        dialogClose(false);
        LQAudioUtil::getInstance()->playEffect("sound/ui/close.mp3");
    }
}
