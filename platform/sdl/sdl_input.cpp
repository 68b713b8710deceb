/*
 * Translates SDL's mouse, touch and key events into two queues, which take_events() and
 * take_keys() hand over and empty. handle() sorts the events; pointer positions go on through
 * add(), which clamps them to the window and converts them to canvas units. Mouse and touch share
 * one finger: while a touch holds it, mouse events are dropped.
 */
#include "platform/sdl/sdl_input.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/sdl/canvas.h"

namespace rafilon {

namespace {

// Keys without a meaning here give nullopt, which handle() skips. Shift only matters for tab,
// where it picks shift_tab.
std::optional<Key> key_of(const SDL_KeyboardEvent& event) {
    switch (event.keysym.sym) {
        case SDLK_TAB:
            return (event.keysym.mod & KMOD_SHIFT) != 0 ? Key::shift_tab : Key::tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::enter;
        case SDLK_SPACE:
            return Key::space;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::back;
        case SDLK_LEFT:
            return Key::left;
        case SDLK_RIGHT:
            return Key::right;
        default:
            return std::nullopt;
    }
}

}  // namespace

SdlInput::SdlInput(const Canvas& canvas) : canvas_(canvas) {
    // Touches are read as touches: no mouse events made from them, and no touch
    // events made from the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

void SdlInput::add(FingerEvent::Kind kind, float window_x, float window_y) {
    // A position beyond the window (a mouse dragged out, a driver's odd value)
    // is taken at its edge.
    int width = 0, height = 0;
    SDL_GetWindowSize(canvas_.window(), &width, &height);
    // std::clamp cannot repair a NaN, so a value that is not finite becomes 0 first.
    window_x = std::isfinite(window_x) ? std::clamp(window_x, 0.0f, static_cast<float>(width)) : 0;
    window_y = std::isfinite(window_y) ? std::clamp(window_y, 0.0f, static_cast<float>(height)) : 0;
    events_.push_back(
        FingerEvent{kind, canvas_.to_canvas_x(window_x), canvas_.to_canvas_y(window_y), window_y});
}

void SdlInput::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // A mouse event that SDL made from a touch is refused here as well, in case the hint
            // set in the constructor did not take.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_down_) {
                add(event.type == SDL_MOUSEBUTTONDOWN ? FingerEvent::Kind::down
                                                      : FingerEvent::Kind::up,
                    static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_down_) {
                add(FingerEvent::Kind::move, static_cast<float>(event.motion.x),
                    static_cast<float>(event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only the finger that went down first, while no other was down, counts.
            if (event.type == SDL_FINGERDOWN && !finger_down_) {
                // The id is kept so that the motion and release of other fingers can be told apart
                // and dropped.
                finger_ = event.tfinger.fingerId;
                finger_down_ = true;
            } else if (!finger_down_ || event.tfinger.fingerId != finger_) {
                break;
            }
            // SDL gives touch positions as fractions of the window: 0.5 across a window 800 wide
            // becomes 400.
            int width = 0, height = 0;
            SDL_GetWindowSize(canvas_.window(), &width, &height);
            const FingerEvent::Kind kind = event.type == SDL_FINGERDOWN ? FingerEvent::Kind::down
                                           : event.type == SDL_FINGERUP ? FingerEvent::Kind::up
                                                                        : FingerEvent::Kind::move;
            add(kind, event.tfinger.x * static_cast<float>(width),
                event.tfinger.y * static_cast<float>(height));
            // Cleared only after the release is queued; from then on the mouse or a new touch may
            // take the finger.
            finger_down_ = event.type != SDL_FINGERUP;
            break;
        }
        case SDL_KEYDOWN:
            if (const std::optional<Key> key = key_of(event.key)) {
                keys_.push_back(*key);
            }
            break;
        default:
            break;
    }
}

KeyPresses SdlInput::take_keys() {
    // Swapping with an empty list hands over the presses and leaves keys_ empty in one step.
    KeyPresses taken;
    taken.swap(keys_);
    return taken;
}

std::vector<FingerEvent> SdlInput::take_events() {
    std::vector<FingerEvent> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace rafilon
