// Starts a picture viewer and watches the X screen until the picture is on it: the time
// from exec to the first frame that shows at least half of the picture's final area, read
// back from the X server (rows of the root window every few milliseconds), so every viewer
// is timed the same way and none needs a hook. The picture must be green throughout (the
// bench makes it so); the desktop and the viewers' own controls are not.
// Also prints when the viewer's first window was mapped and, when the viewer was started
// through libglassfold_main_stamp.so (LD_PRELOAD), when its main() was entered.
// Run: glassfold_first_picture_probe [--main-stamp=<preload.so>] -- <program> <args...>
// Output: one line "painted_ms=<n> mapped_ms=<n> main_ms=<n> area=<sampled points>".
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Sparse enough that the reads take little of the X server's time from the viewer.
constexpr int StepX = 16;  // pixels between sampled points in a row
constexpr int StepY = 24;  // pixels between sampled rows
constexpr auto Poll = std::chrono::milliseconds(4);
constexpr auto Settled = std::chrono::milliseconds(1500);
constexpr auto GiveUp = std::chrono::seconds(20);

double msSince(Clock::time_point start, Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(t - start).count();
}

int shiftOf(uint32_t mask)
{
    int s = 0;
    while (mask && !(mask & 1u)) {
        mask >>= 1;
        ++s;
    }
    return s;
}

struct Screen {
    xcb_connection_t *c = nullptr;
    xcb_window_t root = 0;
    int width = 0;
    int height = 0;
    uint32_t masks[3] = {0xff0000, 0xff00, 0xff};
};

// Sampled points of the screen that are green as the bench's picture is, and nowhere else.
int greenPoints(const Screen &s)
{
    std::vector<xcb_get_image_cookie_t> rows;
    for (int y = StepY / 2; y < s.height; y += StepY)
        rows.push_back(xcb_get_image(s.c, XCB_IMAGE_FORMAT_Z_PIXMAP, s.root, 0, int16_t(y), uint16_t(s.width), 1, ~0u));
    const int rs = shiftOf(s.masks[0]), gs = shiftOf(s.masks[1]), bs = shiftOf(s.masks[2]);
    int count = 0;
    for (const xcb_get_image_cookie_t cookie : rows) {
        xcb_get_image_reply_t *reply = xcb_get_image_reply(s.c, cookie, nullptr);
        if (!reply)
            continue;
        const int length = xcb_get_image_data_length(reply);
        const uint8_t *data = xcb_get_image_data(reply);
        const int bytesPerPixel = s.width > 0 ? length / s.width : 0;
        if (bytesPerPixel >= 3) {
            for (int x = StepX / 2; x < s.width; x += StepX) {
                uint32_t p = 0;
                std::memcpy(&p, data + size_t(x) * size_t(bytesPerPixel), std::min(bytesPerPixel, 4));
                const int r = int((p & s.masks[0]) >> rs), g = int((p & s.masks[1]) >> gs),
                          b = int((p & s.masks[2]) >> bs);
                if (g > r + 20 && g > b + 20 && g > 50)
                    ++count;
            }
        }
        std::free(reply);
    }
    return count;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string preload;
    int first = 1;
    for (; first < argc; ++first) {
        const std::string a = argv[first];
        if (a == "--") {
            ++first;
            break;
        }
        if (a.rfind("--main-stamp=", 0) == 0)
            preload = a.substr(13);
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: %s [--main-stamp=<preload.so>] -- <program> <args...>\n", argv[0]);
        return 2;
    }

    Screen s;
    int screenNumber = 0;
    s.c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(s.c)) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(s.c));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&it);
    s.root = it.data->root;
    s.width = it.data->width_in_pixels;
    s.height = it.data->height_in_pixels;
    for (xcb_depth_iterator_t d = xcb_screen_allowed_depths_iterator(it.data); d.rem; xcb_depth_next(&d))
        for (xcb_visualtype_iterator_t v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == it.data->root_visual) {
                s.masks[0] = v.data->red_mask;
                s.masks[1] = v.data->green_mask;
                s.masks[2] = v.data->blue_mask;
            }
    const uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(s.c, s.root, XCB_CW_EVENT_MASK, &events);
    if (greenPoints(s) > 0) {
        std::fprintf(stderr, "the screen already shows green: close the other viewer first\n");
        return 2;
    }

    int stamp[2] = {-1, -1};
    if (!preload.empty() && pipe(stamp) != 0)
        return 2;
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The start in the viewer's clock, for timings a viewer takes of its own start.
        const double startMs = std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
        setenv("FIRST_PICTURE_PROBE_START_MS", std::to_string(startMs).c_str(), 1);
        if (!preload.empty()) {
            close(stamp[0]);
            setenv("LD_PRELOAD", preload.c_str(), 1);
            setenv("GLASSFOLD_MAIN_STAMP_FD", std::to_string(stamp[1]).c_str(), 1);
        }
        execvp(argv[first], argv + first);
        _exit(127);
    }
    if (!preload.empty())
        close(stamp[1]);

    struct Sample {
        double ms;
        int count;
    };
    std::vector<Sample> samples;
    double mapped = -1;
    Clock::time_point lastChange = start;
    int last = 0;
    for (;;) {
        const Clock::time_point now = Clock::now();
        while (xcb_generic_event_t *e = xcb_poll_for_event(s.c)) {
            if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY && mapped < 0)
                mapped = msSince(start, now);
            std::free(e);
        }
        const int count = greenPoints(s);
        samples.push_back({msSince(start, now), count});
        if (std::abs(count - last) > last / 100) {
            last = count;
            lastChange = now;
        }
        if (last > 0 && now - lastChange > Settled)
            break;
        if (now - start > GiveUp)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the viewer ended early\n");
            return 1;
        }
        std::this_thread::sleep_for(Poll);
    }

    double mainMs = -1;
    if (!preload.empty()) {
        // The preload writes the monotonic time at main() as text.
        char text[64] = {};
        const ssize_t n = read(stamp[0], text, sizeof text - 1);
        if (n > 0) {
            const double at = std::strtod(text, nullptr);
            const double started = std::chrono::duration<double, std::milli>(start.time_since_epoch()).count();
            mainMs = at - started;
        }
        close(stamp[0]);
    }

    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);

    double painted = -1;
    for (const Sample &x : samples)
        if (last > 0 && x.count * 2 >= last) {
            painted = x.ms;
            break;
        }
    std::printf("painted_ms=%.0f mapped_ms=%.0f main_ms=%.1f area=%d\n", painted, mapped, mainMs, last);
    return painted < 0 ? 1 : 0;
}
