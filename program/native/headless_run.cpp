/*
 * Runs the app against simulated devices, taking the finger from a touch script instead of a
 * window. run_headless prepares what can fail early (audio output, data folder, canvas), then
 * HeadlessRun steps the engine through the launch screen and the counted main-screen frames. After
 * each counted frame it writes the screenshots and state dumps asked for at that number. The call
 * log is opened before the engine starts and closed after it ends, and a failure to write any of
 * these outputs ends the run with goal_not_reached.
 */
#include "program/native/headless_run.h"

#include <fstream>
#include <map>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/state_dump.h"
#include "platform/finger_events.h"
#include "platform/sdl/canvas.h"
#include "platform/timing/track_timers.h"
#include "program/app_folders.h"
#include "program/engine_app.h"
#include "program/frame.h"
#include "program/headless_devices.h"
#include "program/native/audio_output.h"
#include "program/native/frame_pacer.h"
#include "program/native/huge_page_blocks.h"
#include "program/native/output_file.h"
#include "program/native/stop_signals.h"

namespace rafilon {

namespace {

// Frame number → the paths to write after that frame's draw call.
std::multimap<int, std::string> by_frame(const std::vector<FrameFile>& files) {
    // A multimap, since several files may be asked for at the same frame; they are written in the
    // order given.
    std::multimap<int, std::string> out;
    for (const FrameFile& file : files) {
        out.emplace(file.frame, file.path);
    }
    return out;
}

// The run is its own frame target: the script's touch events drive the finger,
// and a frame is pictured only when a screenshot asks for it.
class HeadlessRun : public FrameTarget {
  public:
    // The options, canvas and error stream are kept by reference and must outlive the run. Members
    // are built in the order they are declared, so the devices exist before the app that is built
    // over them.
    HeadlessRun(const HeadlessOptions& options, Canvas& canvas, std::ostream& err)
        : options_(options),
          canvas_(canvas),
          err_(err),
          platform_(options, canvas,
                    std::make_unique<ImmediateVerseTimer>(options.audio_dir, options.data_dir)),
          pacer_(options.real_audio ? std::make_optional<FramePacer>() : std::nullopt),
          app_(platform_.platform),
          screenshots_(by_frame(options.screenshots)),
          dumps_(by_frame(options.state_dumps)) {}

    int run();

  private:
    // A frame with the touch events of script frame SCRIPT_FRAME (none on the launch screen).
    void run_frame(long long script_frame);
    const Finger& take_input() override;
    // Showing a frame does nothing here; write_screenshot draws the same list when a picture is
    // wanted.
    void present() override {}
    bool write_files(int frame);
    bool write_screenshot(const std::string& path);
    bool write_state_dump(int frame, const std::string& path);
    int log_not_written();

    const HeadlessOptions& options_;
    Canvas& canvas_;
    std::ostream& err_;
    StopSignals stop_;  // before the devices, whose SDL would take the signals otherwise
    HeadlessDevices platform_;
    std::optional<FramePacer> pacer_;  // real audio is heard in real time
    EngineApp app_;
    FingerTracker touch_;
    // Negative while the launch screen runs, when the script has no say.
    long long script_frame_ = -1;
    std::multimap<int, std::string> screenshots_, dumps_;
};

void HeadlessRun::run_frame(long long script_frame) {
    // Set before the engine's frame, because take_input reads it from inside that call.
    script_frame_ = script_frame;
    // The qualified name reaches the shared frame function; a plain run_frame would find this
    // class's own method.
    rafilon::run_frame(app_.engine, *this);
    if (pacer_) {
        pacer_->wait_for_next_frame();
    }
}

const Finger& HeadlessRun::take_input() {
    static const std::vector<FingerEvent> no_events;
    return touch_.next_frame(script_frame_ < 0 ? no_events
                                               : options_.script.events_at(script_frame_));
}

int HeadlessRun::run() {
    if (!options_.log_path.empty() && !platform_.log.open(options_.log_path)) {
        return log_not_written();
    }
    Engine& engine = app_.engine;
    engine.start();
    // The launch screen gives up on a network that never reports its initialisation.
    while (!engine.on_main_screen() && !stop_.received()) {
        run_frame(-1);
        if (platform_.log.failed()) {
            return log_not_written();
        }
    }
    // A signal can end the loop above while the launch screen is still up, and then no screen is
    // opened.
    if (options_.open_screen && engine.on_main_screen()) {
        app_.app.nav.state = *options_.open_screen;
    }
    // Frames count from 0, so a run of 100 frames plays script frames 0 to 99 and writes files
    // asked for at those numbers.
    for (int frame = 0; frame < options_.frames && !stop_.received(); ++frame) {
        run_frame(frame);
        if (!write_files(frame)) {
            return exit_code::goal_not_reached;
        }
        if (platform_.log.failed()) {
            return log_not_written();
        }
    }
    // Ended before the log is closed, so that calls logged by the game-end step are still written.
    engine.end();
    if (!platform_.log.close()) {
        return log_not_written();
    }
    // Asked again after the loop: a signal that came during the very last frame also counts as a
    // stop, even though all the frames were run.
    if (const int signal = stop_.received()) {
        err_ << "rafilon: stopped by signal " << signal << " after " << engine.main_frames()
             << " of " << options_.frames << " main-screen frames\n";
        return exit_code::goal_not_reached;
    }
    return exit_code::ok;
}

int HeadlessRun::log_not_written() {
    err_ << "rafilon: cannot write the call log '" << options_.log_path << "'\n";
    return exit_code::goal_not_reached;
}

bool HeadlessRun::write_files(int frame) {
    for (auto [at, end] = screenshots_.equal_range(frame); at != end; ++at) {
        if (!write_screenshot(at->second)) {
            return false;
        }
    }
    for (auto [at, end] = dumps_.equal_range(frame); at != end; ++at) {
        if (!write_state_dump(frame, at->second)) {
            return false;
        }
    }
    return true;
}

bool HeadlessRun::write_screenshot(const std::string& path) {
    // The draw list still holds the frame just run, since the next one has not begun; it is drawn
    // only now, which spares the other frames the cost.
    canvas_.begin_frame();
    canvas_.draw(platform_.gfx.commands());
    // The callback saves to the path it is handed, not to the one asked for, and its result tells
    // whether the save worked.
    if (!write_output_file(path,
                           [this](const std::string& where) { return canvas_.save_png(where); })) {
        err_ << "rafilon: cannot write the screenshot '" << path << "'\n";
        return false;
    }
    return true;
}

bool HeadlessRun::write_state_dump(int frame, const std::string& path) {
    nlohmann::json state = dump_state(app_.app);
    // The app's own state does not carry the run's frame number, so it is added here.
    state["frame"] = frame;
    const std::string text = state.dump(2) + '\n';
    if (!write_output_file(path, [&text](const std::string& where) {
            std::ofstream out(where, std::ios::binary | std::ios::trunc);
            out << text;
            // Closed before the test, because buffered text may fail to reach the disk only at
            // this point.
            out.close();
            return !out.fail();
        })) {
        err_ << "rafilon: cannot write the state dump '" << path << "'\n";
        return false;
    }
    return true;
}

}  // namespace

int run_headless(const HeadlessOptions& options, std::ostream& err) {
    // The goal of a run with the real player is to be heard.
    if (options.real_audio) {
        // Checked first, so that a run nobody could hear stops before it creates a folder or a
        // canvas.
        if (const std::optional<std::string> missing = missing_audio_output()) {
            err << "rafilon: no audio output was found (" << *missing
                << "), so --audio real cannot be heard\n";
            return exit_code::goal_not_reached;
        }
    }
    if (!make_data_dir(options.data_dir, err)) {
        return exit_code::failed;
    }
    // Installed before the canvas is created, so that large blocks SDL allocates for it can use
    // huge pages.
    map_large_sdl_blocks_in_huge_pages();
    std::string error;
    const std::unique_ptr<Canvas> canvas = Canvas::create_offscreen(options.share_dir, error);
    if (!canvas) {
        err << "rafilon: " << error << '\n';
        return exit_code::failed;
    }
    // The run is destroyed at the end of this statement, before the canvas it refers to.
    return std::make_unique<HeadlessRun>(options, *canvas, err)->run();
}

}  // namespace rafilon
