/*
 * Ties the game engine to its host: files, Java services, a window, input and overlays. open()
 * brings these up one after another, launch() starts the game in a frame of a chosen size, and
 * then touches, the back key and background changes are passed on. _fingers remembers which
 * touches the game knows of, so that input, overlays and backgrounding agree on what still has to
 * be ended. The destructor takes things down in an order that the parts depend on.
 */
#include "host/Session.h"

#include "engine/audio/Audio.h"
#include "engine/core/MainQueue.h"
#include "engine/files/Files.h"
#include "engine/files/UserDefaults.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "host/Heap.h"
#include "host/Installation.h"
#include "host/overlay/Alert.h"
#include "host/overlay/Interlude.h"

using namespace engine;

namespace host {

namespace {

/// Also what tells a folder of baked assets from any other.
constexpr const char* kIcon = "host/icon.png";

void tellGame(void (Application::*hook)()) {
    if (Application* game = Application::getInstance()) {
        (game->*hook)();
    }
}

/// What the frame shows unless the game says otherwise: the whole design area, and a margin along one axis.
Size defaultVisibleSize(PixelSize frame) {
    // A frame of 810x1080 has scales 1.27 and 1.125; dividing by the smaller gives 720x960, the
    // design area with a margin at the sides.
    const Size pixels{static_cast<float>(frame.width), static_cast<float>(frame.height)};
    return pixels / std::min(pixels.width / kDesignSize.width, pixels.height / kDesignSize.height);
}

void setViewport(PixelRect pixels) {
    director().setViewport(Rect(pixels.x, pixels.y, pixels.width, pixels.height));
}

} // namespace

// The order matters: the heap is prepared before threads start, files are ready before the
// services, and the game chooses its context attributes before the window is created with them.
std::unique_ptr<Session> Session::open(Options options, std::string& error) {
    prepareHeap();
    std::filesystem::path& assets = options.services.assets;
    assets = assets.empty() ? ownAssetFolder() : assets;
    options.services.version = gameVersion();

    std::unique_ptr<Session> session(new Session);
    if (!session->openFiles(options, error)) {
        return nullptr;
    }
    session->_services = JavaServices::start(options.services, *session, error);
    if (!session->_services) {
        return nullptr;
    }
    // The application exists from the moment the VM has loaded the game's library.
    tellGame(&Application::onChooseContextAttributes);
    session->_window = GlWindow::open(options.windowMode, options.size, error);
    if (!session->_window) {
        return nullptr;
    }
    session->_window->setIcon(assets / kIcon);
    return session;
}

bool Session::openFiles(const Options& options, std::string& error) {
    files().setAssetRoot(options.services.assets.string());
    if (!files().exists(kIcon)) {
        error = "the game's assets are not in " + options.services.assets.string();
        return false;
    }
    // Taken before the user defaults in that folder are opened.
    if (!_lock.acquire(options.data, error)) {
        return false;
    }
    files().setWritablePath(options.data.string());
    userDefaults().open(files().writablePath());
    return true;
}

Session::~Session() {
    // No window means that open() failed on the way, so there is no running game to shut down or
    // save. Otherwise the director shuts down while the GL context still exists; the window goes
    // after this body.
    if (_window) {
        _overlays.clear();
        director().shutDown();
        userDefaults().flush();
    }
    audio().setBackend(nullptr);
    _services.reset();
    // Tasks left in the queue may hold a pointer to this session.
    mainQueue().clear();
}

void Session::launch(PixelSize frame, FirstScene scene) {
    _frame = frame;
    // While it launches, the game sees the bare frame at the origin; fitToWindow() places it in
    // the real window afterwards.
    setViewport({0, 0, frame.width, frame.height});
    director().setVisibleSize(defaultVisibleSize(frame));

    Application* game = Application::getInstance();
    if (game && !game->onLaunchFinished()) {
        quit();
    }
    if (!game || scene == FirstScene::Empty) {
        director().replaceScene(Scene::create());
    }
    fitToWindow();
}

void Session::fitToWindow() {
    setViewport(letterbox(_frame, _window->pixelSize()));
}

// A finger gets in by a Began during play, and without multi-touch only when no other is down.
// After that its events pass even when play has stopped, so the game sees the touch end. Moves and
// ends of a finger that was not let in are dropped.
void Session::touch(const TouchEvent& event) {
    const bool admitted =
        event.phase == TouchPhase::Began && isPlaying() && (_multiTouch || _fingers.empty());
    if (!admitted && !_fingers.contains(event.finger)) {
        return;
    }
    if (event.phase == TouchPhase::Ended || event.phase == TouchPhase::Cancelled) {
        _fingers.erase(event.finger);
    } else {
        _fingers[event.finger] = event.location;
    }
    events().dispatchTouch(event);
}

void Session::pressBack() {
    // An open overlay takes the press; otherwise the game gets a full press and release.
    if (isPlaying() && !_overlays.dismiss()) {
        events().dispatchKey(Key::Back, true);
        events().dispatchKey(Key::Back, false);
    }
}

void Session::enterBackground() {
    if (isPlaying()) {
        _inBackground = true;
        // Later events of these fingers are then ignored by touch().
        _fingers.clear();
        events().cancelTouches();
        tellGame(&Application::onEnterBackground);
        userDefaults().flush();
    }
}

void Session::enterForeground() {
    // Tells the game only if it was told of the background before.
    if (std::exchange(_inBackground, false)) {
        tellGame(&Application::onEnterForeground);
    }
}

void Session::quit() {
    director().end();
}

bool Session::hasQuit() const {
    return director().hasEnded();
}

void Session::showOverlay(Overlay* overlay, Answer answer) {
    _overlays.show(overlay, std::move(answer));
    // The game loses the fingers it has, but not at once: it may be in the middle of handling one of them.
    mainQueue().post([this, held = _fingers] {
        // Goes through a copy, because touch() erases from _fingers. A finger lifted in the
        // meantime is no longer known there, so it is not cancelled a second time.
        for (const auto& [finger, location] : held) {
            touch({finger, TouchPhase::Cancelled, location});
        }
    });
}

void Session::playVideo(Answer completed) {
    showOverlay(make<Interlude>(), std::move(completed));
}

void Session::showAlert(const std::string& text, const std::string& cancelText, Answer confirmed) {
    // Of `cancelText` only whether it is empty counts; its words are not passed on.
    showOverlay(make<Alert>(text, !cancelText.empty()), std::move(confirmed));
}

} // namespace host
