// The journeys of this folder's case files, each played on the simulated desktop: the case's
// commands set the program up and act as the user, and the output of its "show" commands
// must be the case's expected part, byte for byte. README.md tells how to write a case.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include "Journey.h"
#include "JourneyGrabs.h"
#include "PlaybackFixture.h"
#include "platform/CaptureAbi.h"
#include "platform/VirtualKeys.h"
#include "playback/ScriptHotKeys.h"

namespace quorvin::test {
namespace {

using journey::CaseFile;
using Action = std::function<void()>;

/// A line of the case that cannot be played, found before anything is played.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::int64_t number(const std::string& text) {
    std::size_t used = 0;
    std::int64_t n = 0;
    try {
        n = std::stoll(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    if (text.empty() || used != text.size()) throw CaseError("not a number: \"" + text + "\"");
    return n;
}

/// "X,Y" as a point.
Point point(const std::string& text) {
    const auto comma = text.find(',');
    if (comma == std::string::npos) throw CaseError("not a point X,Y: \"" + text + "\"");
    return {static_cast<int>(number(text.substr(0, comma))),
            static_cast<int>(number(text.substr(comma + 1)))};
}

/// A key by name (F1 to F12, Escape, Enter, ...), by its character (a letter or a digit),
/// or by its virtual-key code of two digits or more.
int keyCode(const std::string& name) {
    static const std::map<std::string, int> named = [] {
        std::map<std::string, int> keys{{"Backspace", vk::Back}, {"Tab", vk::Tab},
                                        {"Enter", vk::Return},   {"Shift", vk::Shift},
                                        {"Ctrl", vk::Control},   {"Alt", vk::Menu},
                                        {"Escape", vk::Escape},  {"Space", vk::Space}};
        for (int n = 1; n <= 12; ++n) keys["F" + std::to_string(n)] = vk::F1 + n - 1;
        return keys;
    }();
    if (auto it = named.find(name); it != named.end()) return it->second;
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)); };
    if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0])))
        return std::toupper(static_cast<unsigned char>(name[0]));
    if (name.size() >= 2 && std::all_of(name.begin(), name.end(), isDigit))
        return static_cast<int>(number(name));
    throw CaseError("no such key: \"" + name + "\"");
}

int buttonCode(const std::vector<std::string>& w, std::size_t at) {
    if (w.size() <= at || w[at] == "left") return 1;
    if (w[at] == "right") return 2;
    if (w[at] == "middle") return 4;
    throw CaseError("no such button: \"" + w[at] + "\"");
}

MessageAnswer answer(const std::string& text) {
    static const std::map<std::string, MessageAnswer> answers{{"ok", MessageAnswer::Ok},
                                                              {"cancel", MessageAnswer::Cancel},
                                                              {"yes", MessageAnswer::Yes},
                                                              {"no", MessageAnswer::No}};
    auto it = answers.find(text);
    if (it == answers.end()) throw CaseError("no such answer: \"" + text + "\"");
    return it->second;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\r' ? "\\r" : c == '\n' ? "\\n" : std::string(1, c);
    return out;
}

/// "Ctrl+Alt+Shift+Super+KEY", each modifier optional, as a hot key.
KeyCombo combo(const std::string& text) {
    KeyCombo c;
    const std::map<std::string, bool*> modifiers{
        {"Ctrl", &c.ctrl}, {"Alt", &c.alt}, {"Shift", &c.shift}, {"Super", &c.super}};
    std::string rest = text;
    for (auto plus = rest.find('+'); plus != std::string::npos && plus > 0; plus = rest.find('+')) {
        const auto it = modifiers.find(rest.substr(0, plus));
        if (it == modifiers.end()) throw CaseError("no such modifier in \"" + text + "\"");
        *it->second = true;
        rest = rest.substr(plus + 1);
    }
    c.key = keyCode(rest);
    return c;
}

/// Made before the program that grabs through them.
struct WithJourneyGrabs {
    JourneyGrabs grabs;
};

constexpr const char* kResting = "resting watchers";

std::string casePath(const std::string& file) {
    return std::string(QUORVIN_JOURNEYS) + "/" + file;
}

bool restingWatchers(const std::string& file) {
    for (const auto& line : journey::readCase(casePath(file)).input) {
        if (line.empty() || line[0] == '#') continue;
        return line == kResting;
    }
    return false;
}

class JourneyTest : public WithJourneyGrabs,
                    public PlaybackTest,
                    public ::testing::WithParamInterface<std::string> {
  protected:
    JourneyTest() : PlaybackTest(restingWatchers(GetParam()), &grabs) { loadCaptureLibrary(); }

    /// The case's commands as actions, each with the time it is due at (-1: in its turn).
    struct Command {
        int line = 0;
        std::int64_t at = -1;
        Action act;
    };
    std::vector<Command> parse(const CaseFile& c);
    Action command(const std::string& verb, const std::string& args);
    Action userCommand(const std::string& verb, const std::vector<std::string>& w,
                       const std::string& args);
    Action show(const std::string& what);
    Action script(std::vector<std::string> lines, const std::string& file = {});
    Action bind(const std::vector<std::string>& w);

    // The user, at the clock's time now.
    void raw(int kind, int code, Point p = {});
    void key(int virtualKey, bool down);
    void button(int code, Point p, bool down);
    void tapKey(int virtualKey, std::int64_t after);
    Action typing(const std::string& text);

    std::string output;
    std::string settingsLines;
    std::size_t traceShown = 0, boxesShown = 0;
    std::vector<Binding> bindings;
};

void JourneyTest::raw(int kind, int code, Point p) {
    sim.hooks.play({kind, code, p.x, p.y, static_cast<std::uint32_t>(sim.loop.tickCount()), ""});
}

void JourneyTest::key(int virtualKey, bool down) {
    if (down) {
        sim.desktop.userKeyDown(virtualKey);
    } else {
        sim.desktop.userKeyUp(virtualKey);
    }
    raw(down ? QV_RAW_KEY_PRESS : QV_RAW_KEY_RELEASE, virtualKey);
    grabs.key(virtualKey, down);
}

void JourneyTest::button(int code, Point p, bool down) {
    sim.desktop.userMovePointer(p);
    raw(down ? QV_RAW_BUTTON_PRESS : QV_RAW_BUTTON_RELEASE, code, p);
}

/// A key pressed after ms from now and let go 30 ms later.
void JourneyTest::tapKey(int virtualKey, std::int64_t after) {
    sim.loop.after(after, [this, virtualKey] { key(virtualKey, true); });
    sim.loop.after(after + 30, [this, virtualKey] { key(virtualKey, false); });
}

/// One character each 100 ms; a capital with Shift held around its key.
Action JourneyTest::typing(const std::string& text) {
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ')
            throw CaseError(std::string("type takes letters, digits and blanks, not '") + c + "'");
    }
    return [this, text] {
        std::int64_t at = 0;
        for (char c : text) {
            const bool shift = std::isupper(static_cast<unsigned char>(c));
            const int virtualKey =
                c == ' ' ? vk::Space : std::toupper(static_cast<unsigned char>(c));
            if (shift) sim.loop.after(at, [this] { key(vk::Shift, true); });
            tapKey(virtualKey, at + (shift ? 10 : 0));
            if (shift) sim.loop.after(at + 50, [this] { key(vk::Shift, false); });
            at += 100;
        }
    };
}

Action JourneyTest::userCommand(const std::string& verb, const std::vector<std::string>& w,
                                const std::string& args) {
    static const std::set<std::string> verbs{"type", "tap",        "key-down", "key-up",
                                             "move", "mouse-down", "mouse-up", "click"};
    if (!verbs.count(verb)) throw CaseError("no such command: \"" + verb + "\"");
    if (verb == "type") return typing(args);
    if (w.empty()) throw CaseError(verb + " needs a key or a point");
    if (verb == "tap") return [this, k = keyCode(w[0])] { tapKey(k, 0); };
    if (verb == "key-down") return [this, k = keyCode(w[0])] { key(k, true); };
    if (verb == "key-up") return [this, k = keyCode(w[0])] { key(k, false); };
    const Point p = point(w[0]);
    if (verb == "move") {
        return [this, p] {
            sim.desktop.userMovePointer(p);
            raw(QV_RAW_MOTION, 0, p);
        };
    }
    const int b = buttonCode(w, 1);
    if (verb == "mouse-down") return [this, b, p] { button(b, p, true); };
    if (verb == "mouse-up") return [this, b, p] { button(b, p, false); };
    return [this, b, p] {  // a click
        button(b, p, true);
        sim.loop.after(50, [this, b, p] { button(b, p, false); });
    };
}

Action JourneyTest::command(const std::string& verb, const std::string& args) {
    const auto w = words(args);
    const auto first = [&w, &verb] {
        if (w.empty()) throw CaseError(verb + " needs a value");
        return w[0];
    };
    if (verb == "start") return [this] { playback.runner.start(); };
    if (verb == "record") return [this] { graph.recorder->toggleRecording(); };
    if (verb == "wait") return [this, ms = number(first())] { sim.loop.runFor(ms); };
    if (verb == "until") {
        return [this, t = number(first())] { sim.loop.runFor(t - sim.loop.tickCount()); };
    }
    if (verb == "show") return show(first());
    if (verb == "bind") return bind(w);
    if (verb == "answer") return [this, a = answer(first())] { sim.dialogs.answer(a); };
    if (verb == "box-time") return [this, ms = number(first())] { sim.dialogs.setBoxDuration(ms); };
    if (verb == "focus") {
        return [this, r = number(first())] { program.steps.setFocusRow(static_cast<int>(r) - 1); };
    }
    if (verb == "select") {
        std::set<int> rows;
        for (const auto& r : w) rows.insert(static_cast<int>(number(r)) - 1);
        return [this, rows] { program.steps.setSelectedAll([&](int r) { return rows.count(r); }); };
    }
    if (verb == "setting") {
        return [this, line = args] {
            settingsLines += line + "\r\n";
            writeFile(data("Settings.ini"),
                      "[MAIN]\r\nFirstRun=0\r\nGRepeat=0\r\n" + settingsLines);
            program.settings.load();
        };
    }
    if (verb == "window") {
        const auto caption = args.substr(std::min(args.size(), first().size() + 1));
        const auto corners = first();
        const auto comma = corners.find(',', corners.find(',') + 1);
        if (comma == std::string::npos) throw CaseError("not a window L,T,R,B: " + corners);
        const Point lt = point(corners.substr(0, comma)), rb = point(corners.substr(comma + 1));
        return [this, caption, r = Rect{lt.x, lt.y, rb.x, rb.y}] {
            sim.desktop.addWindow(caption, r);
        };
    }
    return userCommand(verb, w, args);
}

Action JourneyTest::show(const std::string& what) {
    const auto part = [this](const std::string& name, const std::vector<std::string>& lines) {
        output += "--- " + name + "\n";
        for (const auto& line : lines) output += line + "\n";
    };
    if (what == "trace") {
        return [this, part] {
            const auto lines = sim.desktop.traceLines();
            part("trace", {lines.begin() + static_cast<std::ptrdiff_t>(traceShown), lines.end()});
            traceShown = lines.size();
        };
    }
    if (what == "steps") return [this, part] { part("steps", rows()); };
    if (what == "selection") {
        return [this, part] {
            std::string line = "selected:";
            for (int r = 0; r < program.steps.count(); ++r) {
                if (program.steps.at(r).selected) line += " " + std::to_string(r + 1);
            }
            const int focus = program.steps.focusRow();
            part("selection",
                 {line + "; focus: " + (focus < 0 ? "none" : std::to_string(focus + 1))});
        };
    }
    if (what == "boxes") {
        return [this, part] {
            std::vector<std::string> lines;
            const auto& boxes = sim.dialogs.boxes();
            for (std::size_t i = boxesShown; i < boxes.size(); ++i) {
                lines.push_back(std::to_string(boxes[i].time) + " [" + boxes[i].caption + "] " +
                                escaped(boxes[i].text));
            }
            boxesShown = boxes.size();
            part("boxes", lines);
        };
    }
    throw CaseError("nothing to show called \"" + what + "\"");
}

/// The script's lines, with the line ends of a script file, opened as a script is; or,
/// given a file name, kept in that file of the data folder for a hot key.
Action JourneyTest::script(std::vector<std::string> lines, const std::string& file) {
    return [this, file, lines = std::move(lines)] {
        std::string content;
        for (const auto& line : lines) content += line + "\r\n";
        const std::string path = data(file.empty() ? "journey.qvs" : file);
        writeFile(path, content);
        if (file.empty()) {
            EXPECT_TRUE(program.store.loadSteps(path, false)) << "the script was not read";
        }
    };
}

/// "bind COMBO FILE [toggle | passes N]": one more hot key, playing the file of the data
/// folder.
Action JourneyTest::bind(const std::vector<std::string>& w) {
    if (w.size() < 2) throw CaseError("bind needs a hot key and a file");
    Binding b{combo(w[0]), w[1], BindingPlay::Passes, 1};
    if (w.size() == 3 && w[2] == "toggle") {
        b.play = BindingPlay::Toggle;
    } else if (w.size() == 4 && w[2] == "passes") {
        b.passes = static_cast<int>(number(w[3]));
    } else if (w.size() != 2) {
        throw CaseError("bind takes \"toggle\" or \"passes N\" after the file");
    }
    return [this, b] {
        bindings.push_back(b);
        bindings.back().script = data(b.script);
        graph.scriptHotKeys->bind(bindings);
    };
}

std::vector<JourneyTest::Command> JourneyTest::parse(const CaseFile& c) {
    std::vector<Command> out;
    for (std::size_t i = 0; i < c.input.size(); ++i) {
        const std::string& line = c.input[i];
        if (line.empty() || line[0] == '#') continue;
        Command cmd{static_cast<int>(i) + 1, -1, {}};
        try {
            std::istringstream in(line);
            std::string verb, args;
            in >> verb;
            if (verb == "at") {
                std::string t;
                in >> t;
                cmd.at = number(t);
                in >> verb;
            }
            std::getline(in >> std::ws, args);
            if (line == kResting) {
                if (!out.empty()) throw CaseError("resting watchers comes before every command");
                continue;
            }
            if (verb == "script") {
                std::vector<std::string> lines;
                while (++i < c.input.size() && c.input[i] != "end") lines.push_back(c.input[i]);
                if (i == c.input.size()) throw CaseError("the script has no \"end\" line");
                cmd.act = script(std::move(lines), args);
            } else {
                cmd.act = command(verb, args);
            }
        } catch (const CaseError& e) {
            throw CaseError(c.path + ":" + std::to_string(cmd.line) + ": " + e.what());
        }
        out.push_back(std::move(cmd));
    }
    return out;
}

TEST_P(JourneyTest, GivesTheExpectedOutput) {
    const CaseFile c = journey::readCase(casePath(GetParam()));
    std::vector<Command> commands;
    try {
        commands = parse(c);
    } catch (const CaseError& e) {
        FAIL() << e.what();
    }
    for (const auto& cmd : commands) {
        if (cmd.at < 0) {
            cmd.act();
        } else {
            sim.loop.at(cmd.at, cmd.act);
        }
    }
    if (std::getenv("QUORVIN_JOURNEYS_WRITE")) journey::rewriteExpected(c, output);
    if (output != c.expected) ADD_FAILURE() << journey::difference(c, output);
}

INSTANTIATE_TEST_SUITE_P(Cases, JourneyTest,
                         ::testing::ValuesIn(journey::caseFiles(QUORVIN_JOURNEYS)),
                         [](const auto& c) { return journey::caseName(c.param); });

}  // namespace
}  // namespace quorvin::test
