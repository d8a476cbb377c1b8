// The capture benchmark's three parts:
//   quorvin-capture-bench send <sent> <spaced> <burst>   the user: XTest events, timed
//   quorvin-capture-bench peer <out> <count>             a plain RECORD client, the peer
//   quorvin-capture-bench report <sent> <spaced> <receiver>...  latencies, loss and order
// Every line of the files is "<monotonic ns> <kind> <code> <x> <y>", kinds as the capture
// library's raw events (1 button press, 2 release, 3 motion, 4 key press, 5 key release).
// Events are matched in order by kind and, for motions, by position; keys by kind alone.
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/record.h>
#include <X11/keysym.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Event {
    long long ns = 0;
    int kind = 0, code = 0, x = 0, y = 0;
};

long long now() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void sleepMs(int ms) {
    timespec t{ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&t, nullptr);
}

std::vector<Event> readEvents(const char* path) {
    std::vector<Event> out;
    std::ifstream in(path);
    Event e;
    while (in >> e.ns >> e.kind >> e.code >> e.x >> e.y) out.push_back(e);
    return out;
}

void writeEvents(const char* path, const std::vector<Event>& events) {
    std::FILE* f = std::fopen(path, "w");
    if (!f) return;
    for (const auto& e : events)
        std::fprintf(f, "%lld %d %d %d %d\n", e.ns, e.kind, e.code, e.x, e.y);
    std::fclose(f);
}

bool same(const Event& a, const Event& b) {
    if (a.kind != b.kind) return false;
    return a.kind != 3 || (a.x == b.x && a.y == b.y);
}

// The user: `spaced` events 5 ms apart, each flushed at once, then a burst of `burst` events
// back to back. Motions go to distinct positions; keys are taps of a to z.
int send(const char* path, int spaced, int burst) {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 1;
    std::vector<Event> sent;
    const KeyCode a = XKeysymToKeycode(d, XK_a);
    int letter = 0, position = 0;
    const auto one = [&](int i) {
        Event e;
        const int step = i % 3;  // motion, key press, key release
        if (step == 0) {
            ++position;
            e = {now(), 3, 0, 100 + position % 700, 100 + (position / 700) % 500};
            XTestFakeMotionEvent(d, -1, e.x, e.y, CurrentTime);
        } else {
            const KeyCode k = static_cast<KeyCode>(XKeysymToKeycode(d, XK_a + letter % 26));
            e = {now(), step == 1 ? 4 : 5, k ? k : a, 0, 0};
            XTestFakeKeyEvent(d, e.code, step == 1, CurrentTime);
            if (step == 2) ++letter;
        }
        sent.push_back(e);
    };
    int i = 0;
    for (; i < spaced; ++i) {
        one(i);
        XFlush(d);
        sleepMs(5);
    }
    for (int j = 0; j < burst; ++j, ++i) one(i);
    XSync(d, False);
    writeEvents(path, sent);
    XCloseDisplay(d);
    return 0;
}

struct Peer {
    std::vector<Event> got;
    std::size_t count = 0;
    const char* path = nullptr;
};

void onPeerData(XPointer closure, XRecordInterceptData* data) {
    auto* peer = reinterpret_cast<Peer*>(closure);
    if (data->category == XRecordFromServer) {
        const auto* ev = reinterpret_cast<const xEvent*>(data->data);
        const int type = ev->u.u.type & 0x7F;
        const int kinds[] = {0, 0, 4, 5, 1, 2, 3};
        if (type >= KeyPress && type <= MotionNotify) {
            peer->got.push_back({now(), kinds[type], ev->u.u.detail, ev->u.keyButtonPointer.rootX,
                                 ev->u.keyButtonPointer.rootY});
        }
    }
    XRecordFreeData(data);
    if (peer->got.size() >= peer->count) {
        writeEvents(peer->path, peer->got);
        std::exit(0);
    }
}

// The peer: the RECORD client as its manual shows it, blocking in XRecordEnableContext.
int peer(const char* path, int count) {
    Display* control = XOpenDisplay(nullptr);
    Display* data = XOpenDisplay(nullptr);
    if (!control || !data) return 1;
    XRecordRange* range = XRecordAllocRange();
    range->device_events.first = KeyPress;
    range->device_events.last = MotionNotify;
    XRecordClientSpec clients = XRecordAllClients;
    XRecordContext context = XRecordCreateContext(control, 0, &clients, 1, &range, 1);
    XSync(control, False);
    Peer p;
    p.count = static_cast<std::size_t>(count);
    p.path = path;
    std::printf("ready\n");
    std::fflush(stdout);
    XRecordEnableContext(data, context, onPeerData, reinterpret_cast<XPointer>(&p));
    return 0;
}

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5)];
}

// Matches the sent events in the receiver's order; prints latencies of the spaced ones and
// whether the burst arrived whole and in order.
void reportOne(const std::vector<Event>& sent, std::size_t spaced, const char* path) {
    std::vector<Event> got = readEvents(path);
    std::erase_if(got, [&](const Event& e) { return !sent.empty() && e.ns < sent.front().ns; });
    std::vector<double> latencies, moves;
    std::size_t matched = 0, at = 0;
    bool inOrder = true;
    for (std::size_t i = 0; i < sent.size(); ++i) {
        while (at < got.size() && !same(got[at], sent[i])) {
            if (got[at].kind != 3) inOrder = false;  // a key or button out of place
            ++at;
        }
        if (at == got.size()) break;
        ++matched;
        if (i < spaced) {
            latencies.push_back(static_cast<double>(got[at].ns - sent[i].ns) / 1e6);
            if (sent[i].kind == 3) moves.push_back(latencies.back());
        }
        ++at;
    }
    std::printf(
        "  %s\n    latency median %.3f ms, p99 %.3f ms, max %.3f ms (%zu events; moves "
        "alone: median %.3f ms, p99 %.3f ms); burst: %zu of %zu arrived%s\n",
        path, percentile(latencies, 0.5), percentile(latencies, 0.99), percentile(latencies, 1.0),
        latencies.size(), percentile(moves, 0.5), percentile(moves, 0.99),
        matched - latencies.size(), sent.size() - spaced,
        inOrder && matched == sent.size() ? ", in order" : ", LOST OR REORDERED");
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "send" && argc == 5) return send(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (mode == "peer" && argc == 4) return peer(argv[2], std::atoi(argv[3]));
    if (mode == "report" && argc >= 5) {
        const auto sent = readEvents(argv[2]);
        for (int i = 4; i < argc; ++i)
            reportOne(sent, static_cast<std::size_t>(std::atoi(argv[3])), argv[i]);
        return 0;
    }
    std::fprintf(stderr, "usage: see the comment at the top of CaptureBench.cpp\n");
    return 2;
}
