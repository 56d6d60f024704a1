// User stories against the built program in a real X server: each story starts the
// program, drives it only with keys and the mouse, and after every step judges the screen
// from outside:
// - the graph image of the page shown must be exactly the frame for the expected graph
//   size with the red curve through the expected points (ExpectedGraph);
// - each value and formula label must look the same as it looked before for the same
//   setting, and different from how it looked for every other setting;
// - the graph-size group box must be shown on the function pages and gone on the about
//   page, where no graph image is seen at all; the close button is always there.
// The story ends by closing the window; the program must exit with code 0.

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <array>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "ExpectedGraph.h"
#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

// What the user sees as state: page shown, graph size, the five coefficients.
enum class Field { Page, Size, LinA, LinB, KwA, KwB, KwC };
// Sizes the arrays in Settings and the cache key, which are indexed by Field, so it must grow with
// the enum.
inline constexpr int kFieldCount = 7;

// The expected state, kept as plain ints in the order of Field so that a Change can address any of
// them alike. The defaults read: linear page (0), size 6, linear 2 and 3, quadratic 2, 3 and 4.
// They must match what the program shows at start, since each story begins from them.
struct Settings {
    std::array<int, kFieldCount> v{0, 6, 2, 3, 2, 3, 4}; // the start-up settings
    int& operator[](Field f) { return v[static_cast<std::size_t>(f)]; }
    int operator[](Field f) const { return v[static_cast<std::size_t>(f)]; }
    Page page() const { return static_cast<Page>((*this)[Field::Page]); }
};

// Maps a slider to the setting it moves. Size leaves the switch and takes the final return, so
// that return is a real result and not a fallback.
Field FieldOf(Slider s) {
    switch (s) {
    case Slider::LinA:
        return Field::LinA;
    case Slider::LinB:
        return Field::LinB;
    case Slider::KwA:
        return Field::KwA;
    case Slider::KwB:
        return Field::KwB;
    case Slider::KwC:
        return Field::KwC;
    case Slider::Size:
        break;
    }
    return Field::Size;
}

// The value is the one reached, not a difference, so a step that runs into the end of a range
// names the end itself.
struct Change {
    Field field;
    int value;
};

enum class Act { Keys, ClickTab, ClickTrackLeft, ClickTrackRight, DragThumb, Wheel, WheelOnTab };

// One user action and what it must change; everything not named must stay.
struct Step {
    Act act = Act::Keys;
    QStringList keys;             // Keys: xdotool key names
    Page tab = Page::Linear;      // ClickTab
    Slider slider = Slider::LinA; // ClickTrack…, DragThumb
    int dragTo = 0;               // DragThumb: the value under the pointer at release;
                                  // beyond the range means past the slider's end
    int button = 5;               // Wheel…: X button 4 up, 5 down, 6 left, 7 right
    int notches = 1;              // Wheel…: clicks of that button
    // Empty means the action must leave the whole screen as it was, as for Right when the size is
    // already 10.
    std::vector<Change> changes;

    // Goes into the failure text for the step. Tabs are counted from 1 here, while Page starts at
    // 0.
    QString Describe() const {
        switch (act) {
        case Act::Keys:
            return QStringLiteral("keys ") + keys.join(QLatin1Char(' '));
        case Act::ClickTab:
            return QStringLiteral("click on tab %1").arg(static_cast<int>(tab) + 1);
        case Act::ClickTrackLeft:
            return QStringLiteral("click on the %1 track left of the thumb").arg(NameOf(slider));
        case Act::ClickTrackRight:
            return QStringLiteral("click on the %1 track right of the thumb").arg(NameOf(slider));
        case Act::DragThumb:
            return QStringLiteral("drag of the %1 thumb to %2").arg(NameOf(slider)).arg(dragTo);
        case Act::Wheel:
            return QStringLiteral("%1 x wheel button %2 over %3")
                .arg(notches)
                .arg(button)
                .arg(NameOf(slider));
        case Act::WheelOnTab:
            return QStringLiteral("%1 x wheel button %2 over tab %3")
                .arg(notches)
                .arg(button)
                .arg(static_cast<int>(tab) + 1);
        }
        return {};
    }
};

// Splits at spaces, so "Tab Tab" is two key presses while "ctrl+Tab" stays one chord. The changes
// describe the state after the last key; what the screen shows between the keys is not judged.
Step Keys(const QString& keys, std::vector<Change> changes = {}) {
    Step s;
    s.keys = keys.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    s.changes = std::move(changes);
    return s;
}
// Names the page as a change even when it is already shown; assigning the same value then simply
// expects an unchanged screen.
Step ClickTab(Page page) {
    Step s;
    s.act = Act::ClickTab;
    s.tab = page;
    s.changes = {{Field::Page, static_cast<int>(page)}};
    return s;
}
// The caller gives the value after the click, with the stop at the end of the range already
// applied: from −4 a left click on quadratic a expects −5, not −6.
Step ClickTrack(Slider slider, bool left, int expected) {
    Step s;
    s.act = left ? Act::ClickTrackLeft : Act::ClickTrackRight;
    s.slider = slider;
    s.changes = {{FieldOf(slider), expected}};
    return s;
}
// The two numbers differ when the pointer goes past the end: a drag to −6 on quadratic a expects
// −5.
Step Drag(Slider slider, int to, int expected) {
    Step s;
    s.act = Act::DragThumb;
    s.slider = slider;
    s.dragTo = to;
    s.changes = {{FieldOf(slider), expected}};
    return s;
}

// Wheel notches over the middle of a slider's place (shown or not).
Step Wheel(Slider slider, int button, int notches, std::vector<Change> changes = {}) {
    Step s;
    s.act = Act::Wheel;
    s.slider = slider;
    s.button = button;
    s.notches = notches;
    s.changes = std::move(changes);
    return s;
}
// Takes no changes, so each use asserts that the wheel over the tab strip neither switches the
// page nor moves a slider.
Step WheelOnTab(Page page, int button, int notches) {
    Step s;
    s.act = Act::WheelOnTab;
    s.tab = page;
    s.button = button;
    s.notches = notches;
    return s;
}
constexpr int kWheelUp = 4;
constexpr int kWheelDown = 5;
constexpr int kWheelLeft = 6;
constexpr int kWheelRight = 7;

Change PageIs(Page p) {
    return {Field::Page, static_cast<int>(p)};
}
Change SizeIs(int v) {
    return {Field::Size, v};
}
Change LinA(int v) {
    return {Field::LinA, v};
}
Change LinB(int v) {
    return {Field::LinB, v};
}
Change KwA(int v) {
    return {Field::KwA, v};
}
Change KwB(int v) {
    return {Field::KwB, v};
}
Change KwC(int v) {
    return {Field::KwC, v};
}

using Story = std::vector<Step>;

// Focus order from the tab strip (focused at start): the page's sliders, the close
// button, the size slider.
const QString kToSizeFromLinear = QStringLiteral("Tab Tab Tab Tab");

} // namespace

// Lets QTest carry a Story in a data column and QFETCH read it back. The macro specializes a Qt
// template, so it must stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Story)

class TestE2eAcceptance : public QObject {
    Q_OBJECT

    XServer server_;
    // Holds the program of the story now running; replaced for each row. Declared after server_,
    // so it is also destroyed before the X server object.
    std::unique_ptr<ProgramUnderTest> program_;
    ScreenLayout layout_;
    QString story_;
    int storyIndex_ = 0;
    // How each label looked for each text it showed, over all stories:
    // label name → (setting → region).
    std::map<QString, std::map<QString, QImage>> looks_;
    // Caches built pictures across stories, keyed by the settings that matter for the page; see
    // Expected.
    std::map<std::array<int, kFieldCount>, ExpectedGraph> expected_;
    std::array<QImage, 2> sizeBoxTexts_; // the size group box's texts, as first seen

    // Returns the picture for s, building it on first use. The other page's coefficients are set
    // to 0 in the key, since they do not affect this picture: the start-up settings become {0, 6,
    // 2, 3, 0, 0, 0}. Whatever page is not linear is treated as quadratic, so the about page must
    // not be passed; Judge returns before that. The reference stays valid as the cache grows,
    // because std::map does not move its elements.
    const ExpectedGraph& Expected(const Settings& s) {
        std::array<int, kFieldCount> key = s.v;
        if (s.page() == Page::Linear) {
            key[static_cast<std::size_t>(Field::KwA)] = key[static_cast<std::size_t>(Field::KwB)] =
                key[static_cast<std::size_t>(Field::KwC)] = 0;
        } else {
            key[static_cast<std::size_t>(Field::LinA)] =
                key[static_cast<std::size_t>(Field::LinB)] = 0;
        }
        auto it = expected_.find(key);
        if (it == expected_.end()) {
            ExpectedGraph g =
                s.page() == Page::Linear
                    ? BuildExpectedLinearGraph(s[Field::Size], s[Field::LinA], s[Field::LinB],
                                               kGraphSize)
                    : BuildExpectedQuadraticGraph(s[Field::Size], s[Field::KwA], s[Field::KwB],
                                                  s[Field::KwC], kGraphSize);
            it = expected_.emplace(key, std::move(g)).first;
        }
        return it->second;
    }

    // A label's region must equal its earlier look for this setting and differ from its
    // looks for all other settings. `remember` stores a first look.
    QString CheckLook(const QString& label, const QString& setting, const QImage& region,
                      bool remember) {
        // The first use of a label creates an empty map, so its first look passes without
        // comparison and becomes the standard for later ones.
        auto& looks = looks_[label];
        for (const auto& [other, look] : looks) {
            if (other == setting && look != region) {
                return QStringLiteral("%1 for %2 looks different from before").arg(label, setting);
            }
            // Without this a label that never changes its text would pass, as would one still
            // showing the value of an earlier step.
            if (other != setting && look == region) {
                return QStringLiteral("%1 for %2 looks as it did for %3")
                    .arg(label, setting, other);
            }
        }
        // Stored only after the loop has found no conflict; emplace leaves an entry that is
        // already there untouched.
        if (remember) {
            looks.emplace(setting, region);
        }
        return {};
    }

    // Everything the screen must show for settings s; empty when it does.
    QString Judge(const QImage& client, const Settings& s, bool remember) {
        // The fixed rectangles hold only for this client size. A null image has size 0 × 0 and is
        // turned away here too.
        if (client.size() != kClientSize) {
            return QStringLiteral("no screenshot of the client area");
        }
        const QRect box = layout_.SizeGroupBox();
        // The label and caption checks compare looks, but this one needs only something drawn: a
        // hidden button would leave plain background, which is uniform.
        if (IsUniform(client, layout_.CloseButton())) {
            return QStringLiteral("the close button is not shown");
        }
        // The about page ends here. It has no coefficients to compare, and Expected has no picture
        // for it.
        if (s.page() == Page::About) {
            if (FindGraphImage(client)) {
                return QStringLiteral("a graph image is shown on the about page");
            }
            if (!IsUniform(client, box)) {
                return QStringLiteral("the graph-size group box is still shown on the about page");
            }
            return {};
        }
        if (IsUniform(client, box)) {
            return QStringLiteral("the graph-size group box is not shown");
        }
        // Its caption (top 16 rows) and its scale labels (rows 50…66), not the slider, whose
        // thumb moves with the size.
        const std::array<QImage, 2> boxTexts{
            client.copy(box.left(), box.top(), box.width(), 16),
            client.copy(box.left(), box.top() + 50, box.width(), 17)};
        // The texts are learned once, from the first accepted screen of a function page, and then
        // hold for both function pages and all later stories. Until then nothing is compared.
        if (sizeBoxTexts_[0].isNull()) {
            if (remember) {
                sizeBoxTexts_ = boxTexts;
            }
        } else if (boxTexts != sizeBoxTexts_) {
            return QStringLiteral("the graph-size group box's caption or scale labels changed");
        }

        // Comes before the label checks, so a label's look is learned only from a screen whose
        // graph already fits the settings. That ties the remembered text to the right value.
        const QString graph = CompareWithExpected(client, layout_.Graph().topLeft(), Expected(s));
        if (!graph.isEmpty()) {
            return QStringLiteral("graph image: ") + graph;
        }

        const bool linear = s.page() == Page::Linear;
        const std::vector<Slider> sliders =
            linear ? std::vector<Slider>{Slider::LinA, Slider::LinB}
                   : std::vector<Slider>{Slider::KwA, Slider::KwB, Slider::KwC};
        QStringList coefficients;
        for (Slider sl : sliders) {
            // The value itself is the key under which the label's look is filed, so linear a at 2
            // must look the same in each story that reaches 2.
            const QString value = QString::number(s[FieldOf(sl)]);
            coefficients << value;
            const QRect r = layout_.ValueLabel(sl);
            const QString error = CheckLook(QStringLiteral("value label of ") + NameOf(sl), value,
                                            client.copy(r), remember);
            if (!error.isEmpty()) {
                return error;
            }
        }
        // The formula depends on all coefficients of its page at once, so its key joins them: "(2,
        // 3)" at start on the linear page, "(2, 3, 4)" on the quadratic one.
        const QRect f = layout_.Formula(s.page());
        return CheckLook(linear ? QStringLiteral("linear formula")
                                : QStringLiteral("quadratic formula"),
                         QStringLiteral("(%1)").arg(coefficients.join(QStringLiteral(", "))),
                         client.copy(f), remember);
    }

    // Polls the screen until it shows settings s and holds still for one more screenshot.
    QString WaitFor(const Settings& s, const QString& where) {
        // One limit for the whole wait. It is tested after a screenshot has been judged, so at
        // least one screenshot is judged however slow the machine is.
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        QImage previous;
        QString why = QStringLiteral("no screenshot taken");
        while (true) {
            // Asked on each round, so a program that has ended is reported at once with its log
            // instead of as a wrong picture after the full wait.
            if (!program_->Running()) {
                return QStringLiteral("%1: the program ended; log:\n%2")
                    .arg(where, program_->LogTail());
            }
            const QImage shot = program_->GrabClient();
            // While polling, nothing is remembered: a picture caught in the middle of a repaint
            // must not become the standard for later comparisons.
            why = Judge(shot, s, false);
            // Two equal accepted screenshots in a row are needed; a single one might be a passing
            // state that the program is about to leave.
            if (why.isEmpty() && shot == previous) {
                // Same picture and settings as just accepted, so the verdict is known and ignored;
                // the call is there to store the looks.
                Judge(shot, s, true);
                return {};
            }
            // A rejected screenshot clears the memory, so the two accepted ones must directly
            // follow each other. The null image equals no real screenshot.
            previous = why.isEmpty() ? shot : QImage();
            if (deadline.hasExpired()) {
                break;
            }
            Pause(kPollIntervalMs);
        }
        return QStringLiteral("%1: %2; screenshot %3")
            .arg(where, why,
                 SaveFailureScreenshot(server_.GrabScreen(),
                                       QStringLiteral("acceptance-%1").arg(story_)));
    }

    // Sends the input and reports only whether that worked; the effect is judged afterwards by
    // WaitFor. The settings passed in are those before the step, which a drag needs to work out
    // its distance.
    bool Perform(const Step& step, const Settings& before) {
        switch (step.act) {
        case Act::Keys:
            return program_->Keys(step.keys);
        case Act::ClickTab:
            return program_->Click(layout_.Tab(step.tab));
        case Act::Wheel:
            return program_->Wheel(layout_.SliderRect(step.slider).center(), step.button,
                                   step.notches);
        case Act::WheelOnTab:
            return program_->Wheel(layout_.Tab(step.tab), step.button, step.notches);
        case Act::ClickTrackLeft:
        case Act::ClickTrackRight:
        case Act::DragThumb:
            break;
        }
        const QRect track = layout_.SliderRect(step.slider);
        // Track clicks and drags start from where the thumb is drawn now, read from a fresh
        // screenshot. If the slider is hidden, no thumb is found and the step fails as input that
        // could not be sent.
        const auto thumb = FindThumb(program_->GrabClient(), track);
        if (!thumb) {
            return false;
        }
        // Four pixels inside the end of the slider's rectangle, on the thumb's own row, so the
        // click lands on the track and not beside the control.
        if (step.act == Act::ClickTrackLeft) {
            return program_->Click(QPoint(track.left() + 4, thumb->y()));
        }
        if (step.act == Act::ClickTrackRight) {
            return program_->Click(QPoint(track.right() - 4, thumb->y()));
        }
        // The thumb's centre moves (width − thumb length) / (max − min) pixels per step;
        // Fusion's thumb is about 13 pixels long.
        const SliderRange range = RangeOf(step.slider);
        QPoint to;
        // Thirty pixels beyond the end are enough to push the thumb against its stop, whatever the
        // value before.
        if (step.dragTo < range.min) {
            to = QPoint(track.left() - 30, thumb->y());
        } else if (step.dragTo > range.max) {
            to = QPoint(track.right() + 30, thumb->y());
        } else {
            // Writing 13.0 keeps the division in floating point. For quadratic a it gives (184 −
            // 13) / 10 = 17.1 pixels a step, so a drag from 0 to −3 is −51.3, rounded to 51 pixels
            // left. Rounding the total instead of each step keeps the error within half a pixel.
            const double perStep = (track.width() - 13.0) / (range.max - range.min);
            const int steps = step.dragTo - before[FieldOf(step.slider)];
            to = QPoint(thumb->x() + static_cast<int>(std::lround(steps * perStep)), thumb->y());
        }
        return program_->Drag(*thumb, to);
    }

private slots:
    // One X server serves all stories. If it does not start, QTest runs none of them.
    void initTestCase() {
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // QTest calls this after each row, also when a failed check made stories() return early, so no
    // program object is carried into the next story.
    void cleanup() { program_.reset(); }

    void cleanupTestCase() { server_.Stop(); }

    // Each row is a story from the start-up settings, and each step builds on the state the one
    // before left behind. When a step is added or moved, the values after it have to be worked out
    // again.
    void stories_data() {
        QTest::addColumn<Story>("story");

        // No steps: only the start-up screen and the clean exit are judged.
        QTest::newRow("start-up picture: linear page, size 6, y = 2x + 3") << Story{};
        // Home goes to 1 and nine presses of Right reach 10, so all ten sizes are compared. Right
        // and End at 10 change nothing; Prior then goes back by two, to 8, and Next returns to 10.
        QTest::newRow("every graph size from the keyboard") << Story{Keys(kToSizeFromLinear),
                                                                     Keys("Home", {SizeIs(1)}),
                                                                     Keys("Right", {SizeIs(2)}),
                                                                     Keys("Right", {SizeIs(3)}),
                                                                     Keys("Right", {SizeIs(4)}),
                                                                     Keys("Right", {SizeIs(5)}),
                                                                     Keys("Right", {SizeIs(6)}),
                                                                     Keys("Right", {SizeIs(7)}),
                                                                     Keys("Right", {SizeIs(8)}),
                                                                     Keys("Right", {SizeIs(9)}),
                                                                     Keys("Right", {SizeIs(10)}),
                                                                     Keys("Right"),
                                                                     Keys("End"),
                                                                     Keys("Prior", {SizeIs(8)}),
                                                                     Keys("Next", {SizeIs(10)})};
        // Up and Left lower the value, Down and Right raise it, and Prior and Next move by two.
        // Keys without a change press against an end: Prior and Left at −10, Next at 10.
        QTest::newRow("keys on linear a") << Story{Keys("Tab"),
                                                   Keys("Prior", {LinA(0)}),
                                                   Keys("Next", {LinA(2)}),
                                                   Keys("Home", {LinA(-10)}),
                                                   Keys("Prior"),
                                                   Keys("Left"),
                                                   Keys("End", {LinA(10)}),
                                                   Keys("Next"),
                                                   Keys("Up", {LinA(9)}),
                                                   Keys("Left", {LinA(8)}),
                                                   Keys("Down", {LinA(9)}),
                                                   Keys("Right", {LinA(10)})};
        // Linear a goes from 2 to 0 and b from 10 by five pages of two to 0. The last step sends
        // six keys and judges only the result.
        QTest::newRow("keys on linear b, down to y = 0")
            << Story{Keys("Tab Tab"),
                     Keys("End", {LinB(10)}),
                     Keys("Home", {LinB(-10)}),
                     Keys("Next", {LinB(-8)}),
                     Keys("shift+Tab"),
                     Keys("Prior", {LinA(0)}),
                     Keys("Tab"),
                     Keys("End Prior Prior Prior Prior Prior", {LinB(0)})};
        // This slider ends at −5 and 5, while the page step is still two: 2, 0, −2 going down, and
        // 5 to 3 coming back.
        QTest::newRow("keys on quadratic a") << Story{Keys("ctrl+Tab", {PageIs(Page::Quadratic)}),
                                                      Keys("Tab"),
                                                      Keys("Prior", {KwA(0)}),
                                                      Keys("Prior", {KwA(-2)}),
                                                      Keys("Home", {KwA(-5)}),
                                                      Keys("Prior"),
                                                      Keys("End", {KwA(5)}),
                                                      Keys("Next"),
                                                      Keys("Prior", {KwA(3)}),
                                                      Keys("Left", {KwA(2)})};
        // After the page change the focus stays on the tab strip, so the number of Tab presses
        // picks the slider: two for b, three for c.
        QTest::newRow("keys on quadratic b") << Story{Keys("ctrl+Tab", {PageIs(Page::Quadratic)}),
                                                      Keys("Tab Tab"),
                                                      Keys("Home", {KwB(-10)}),
                                                      Keys("Next", {KwB(-8)}),
                                                      Keys("End", {KwB(10)}),
                                                      Keys("Prior", {KwB(8)}),
                                                      Keys("Down", {KwB(9)})};
        QTest::newRow("keys on quadratic c") << Story{Keys("ctrl+Tab", {PageIs(Page::Quadratic)}),
                                                      Keys("Tab Tab Tab"),
                                                      Keys("End", {KwC(10)}),
                                                      Keys("Next"),
                                                      Keys("Prior", {KwC(8)}),
                                                      Keys("Home", {KwC(-10)}),
                                                      Keys("Up"),
                                                      Keys("Right", {KwC(-9)})};
        // Brings all three coefficients to 0: a from 2, b from 3 by a page and a single step, c
        // from 4 by two pages. From c, two Tabs pass the close button and reach the size slider.
        QTest::newRow("quadratic y = 0 at graph size 1")
            << Story{Keys("ctrl+Tab", {PageIs(Page::Quadratic)}),
                     Keys("Tab"),
                     Keys("Prior", {KwA(0)}),
                     Keys("Tab"),
                     Keys("Prior", {KwB(1)}),
                     Keys("Left", {KwB(0)}),
                     Keys("Tab"),
                     Keys("Prior", {KwC(2)}),
                     Keys("Prior", {KwC(0)}),
                     Keys("Tab Tab"),
                     Keys("Home", {SizeIs(1)})};
        // Each click moves by two towards the pointer: 2, 0, −2, −4, then −5, where the range cuts
        // the step short. The repeated left click must stay there, and the right clicks count from
        // −5 to −3 and −1.
        QTest::newRow("track clicks on quadratic a")
            << Story{ClickTab(Page::Quadratic),          ClickTrack(Slider::KwA, true, 0),
                     ClickTrack(Slider::KwA, true, -2),  ClickTrack(Slider::KwA, true, -4),
                     ClickTrack(Slider::KwA, true, -5),  ClickTrack(Slider::KwA, true, -5),
                     ClickTrack(Slider::KwA, false, -3), ClickTrack(Slider::KwA, false, -1)};
        // The targets −6 and 6 lie outside the range and test the stops; 0 and −3 are reached by
        // distance, each measured from the value the drag before left.
        QTest::newRow("thumb drags on quadratic a")
            << Story{ClickTab(Page::Quadratic), Drag(Slider::KwA, -6, -5), Drag(Slider::KwA, 6, 5),
                     Drag(Slider::KwA, 0, 0), Drag(Slider::KwA, -3, -3)};
        // Clicks go from 6 to 4, to 2 and back to 4. The target 11 is past the end and gives 10;
        // from there the drag to 7 is three steps left.
        QTest::newRow("track clicks and a drag on the graph size")
            << Story{ClickTrack(Slider::Size, true, 4), ClickTrack(Slider::Size, true, 2),
                     ClickTrack(Slider::Size, false, 4), Drag(Slider::Size, 11, 10),
                     Drag(Slider::Size, 7, 7)};
        // A notch up is the Up key's step, down the Down key's, on every slider; a tilt of
        // the wheel is Left or Right; the end stops it; over a hidden slider's place or the
        // tab strip it changes nothing.
        QTest::newRow("the wheel on every slider")
            << Story{Wheel(Slider::LinA, kWheelDown, 1, {LinA(3)}),
                     Wheel(Slider::LinA, kWheelUp, 2, {LinA(1)}),
                     Wheel(Slider::LinB, kWheelDown, 8, {LinB(10)}),
                     Wheel(Slider::LinB, kWheelLeft, 1, {LinB(9)}),
                     Wheel(Slider::Size, kWheelUp, 1, {SizeIs(5)}),
                     Wheel(Slider::Size, kWheelRight, 1, {SizeIs(6)}),
                     WheelOnTab(Page::Linear, kWheelDown, 2),
                     ClickTab(Page::Quadratic),
                     Wheel(Slider::KwA, kWheelDown, 4, {KwA(5)}),
                     Wheel(Slider::KwB, kWheelUp, 1, {KwB(2)}),
                     Wheel(Slider::KwC, kWheelDown, 1, {KwC(5)}),
                     Wheel(Slider::Size, kWheelUp, 6, {SizeIs(1)}),
                     WheelOnTab(Page::Quadratic, kWheelUp, 2),
                     ClickTab(Page::About),
                     Wheel(Slider::Size, kWheelDown, 2),
                     WheelOnTab(Page::About, kWheelDown, 1),
                     ClickTab(Page::Quadratic)};
        // Three presses each way also check that the order wraps around: from the about page
        // forward to the linear one, and from the linear page backward to the about page.
        QTest::newRow("Ctrl+Tab round trip hides the group box on the about page")
            << Story{Keys("ctrl+Tab", {PageIs(Page::Quadratic)}),
                     Keys("ctrl+Tab", {PageIs(Page::About)}),
                     Keys("ctrl+Tab", {PageIs(Page::Linear)}),
                     Keys("ctrl+shift+Tab", {PageIs(Page::About)}),
                     Keys("ctrl+shift+Tab", {PageIs(Page::Quadratic)}),
                     Keys("ctrl+shift+Tab", {PageIs(Page::Linear)})};
        // A click leaves the focus on the tab strip, which is why the arrow keys afterwards switch
        // pages instead of moving a slider.
        QTest::newRow("tab clicks, the shown tab again, arrows on the tab strip")
            << Story{ClickTab(Page::About),
                     ClickTab(Page::Quadratic),
                     ClickTab(Page::Quadratic),
                     ClickTab(Page::Linear),
                     Keys("Right", {PageIs(Page::Quadratic)}),
                     Keys("Right", {PageIs(Page::About)}),
                     Keys("Left", {PageIs(Page::Quadratic)})};
        // The size is shared by both function pages. It is set on one page and must show in the
        // graph of the other, which is judged with size 8 at the end.
        QTest::newRow("a size change is seen later on the quadratic page") << Story{
            Keys(kToSizeFromLinear), Keys("End", {SizeIs(10)}),
            Keys("ctrl+Tab", {PageIs(Page::Quadratic)}), Keys("ctrl+Tab", {PageIs(Page::About)}),
            Keys("ctrl+Tab", {PageIs(Page::Linear)}),
            // Hidden on the about page, the size slider lost the focus.
            Keys("Prior"), Keys("Tab"), Keys(kToSizeFromLinear), Keys("Prior", {SizeIs(8)}),
            Keys("ctrl+shift+Tab", {PageIs(Page::About)}),
            Keys("ctrl+shift+Tab", {PageIs(Page::Quadratic)})};
        // The about page shows no size, so a change made by Home or Next there would stay unseen
        // at first. The return to the linear page reveals it, since the graph must still have size
        // 6.
        QTest::newRow("keys on the about page move nothing")
            << Story{Keys(kToSizeFromLinear), Keys("ctrl+shift+Tab", {PageIs(Page::About)}),
                     Keys("Home"), Keys("Next"), Keys("ctrl+Tab", {PageIs(Page::Linear)}),
                     // The hidden slider lost the focus: Tab gives it to the tab strip first.
                     Keys("Tab"), Keys("Tab"), Keys("Home", {LinA(-10)})};
        // Each page is left with one coefficient at an end and visited again. The closing page
        // changes expect the old values, so a reset on switching would show in the graph and the
        // labels.
        QTest::newRow("coefficients kept across pages")
            << Story{Keys("Tab"), Keys("End", {LinA(10)}),
                     // The focus passes from linear a to the new page's first slider.
                     Keys("ctrl+Tab", {PageIs(Page::Quadratic)}), Keys("Tab Tab"),
                     Keys("Home", {KwC(-10)}), Keys("ctrl+shift+Tab", {PageIs(Page::Linear)}),
                     Keys("ctrl+Tab", {PageIs(Page::Quadratic)})};
    }

    // Runs one row: start the program, find the page area, judge the first screen, then perform
    // and judge each step, and close the window. QVERIFY2 returns at the first failure, so later
    // steps never run from a wrong state.
    void stories() {
        QFETCH(Story, story);
        story_ = QString::fromUtf8(QTest::currentDataTag());
        const QString path = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        QVERIFY2(!path.isEmpty(), "ORVANTA_E2E_PROGRAM names no program");
        program_ =
            std::make_unique<ProgramUnderTest>(server_, path,
                                               QStringLiteral("%1/e2e-logs/acceptance-%2.log")
                                                   .arg(QDir::currentPath())
                                                   .arg(++storyIndex_));
        // The server outlives the stories, so the pointer would otherwise still be where the last
        // one left it, perhaps over a control of the new window.
        program_->MovePointer(QPoint(0, 0)); // away from every control
        const QString error = program_->Start(QStringLiteral("Orvanta ©"));
        QVERIFY2(error.isEmpty(), qPrintable(story_ + QStringLiteral(": ") + error));

        // The page area is found once, from the first picture.
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        std::optional<QPoint> graph;
        // The window may be up before its graph is drawn, so the search repeats until the image is
        // found or the time runs out.
        while (!(graph = FindGraphImage(program_->GrabClient()))) {
            ORVANTA_VERIFY_OR_SHOT(
                !deadline.hasExpired(),
                QStringLiteral("%1: no graph image on the screen; screenshot %2")
                    .arg(story_, SaveFailureScreenshot(server_.GrabScreen(),
                                                       QStringLiteral("acceptance-") + story_)));
            Pause(kPollIntervalMs);
        }
        // Has to be set before the first WaitFor, whose rectangles depend on it. A graph found at
        // (10, 70), for example, puts the page area at (2, 30).
        layout_.page = *graph - kGraphInPage;

        Settings settings;
        QString failure = WaitFor(settings, story_ + QStringLiteral(", at start"));
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        for (std::size_t i = 0; i < story.size(); ++i) {
            const Step& step = story[i];
            const QString where =
                QStringLiteral("%1, step %2 (%3)").arg(story_).arg(i + 1).arg(step.Describe());
            // Performed with the settings still unchanged, because a drag measures its distance
            // from the old value. Applying the changes first would make every drag within the
            // range zero steps long.
            QVERIFY2(Perform(step, settings),
                     qPrintable(where + QStringLiteral(": the input could not be sent")));
            // Everything not listed keeps its expected value, so WaitFor also catches side effects
            // on other settings that the page shows.
            for (const Change& c : step.changes) {
                settings[c.field] = c.value;
            }
            failure = WaitFor(settings, where);
            QVERIFY2(failure.isEmpty(), qPrintable(failure));
        }

        QVERIFY2(program_->Keys({QStringLiteral("alt+F4")}),
                 qPrintable(story_ + QStringLiteral(": Alt+F4 could not be sent")));
        // Stays −1 in the message unless WaitForExit fills in a code. Both an exit within the time
        // limit and the code 0 are required.
        int exitCode = -1;
        QVERIFY2(program_->WaitForExit(kStartTimeoutMs, &exitCode) && exitCode == 0,
                 qPrintable(QStringLiteral("%1: closing did not end the program with exit code 0 "
                                           "(code %2); log:\n%3")
                                .arg(story_)
                                .arg(exitCode)
                                .arg(program_->LogTail())));
    }
};

ORVANTA_TEST_MAIN(TestE2eAcceptance)
#include "test_e2e_acceptance.moc"
