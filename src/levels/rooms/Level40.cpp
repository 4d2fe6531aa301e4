/*
 * Deals nine tiles at random, shows them one by one and then checks the taps against number order.
 * A wrong tap deals again; the ninth right one, or a skip, starts a story that moves on by touches
 * and delays. Each wait goes through next, which holds a single timer, so starting a step drops
 * whatever was pending.
 */
#include <utility>

#include "levels/PuzzleLevel.h"

namespace quarnith {
namespace {

constexpr int TILE_COUNT = 9;

constexpr const char* TREASURE_TEXT =
    "CONGRATULATIONS!\nThe treasure of Quarnith lies before you at last: reach out and touch it.";
constexpr const char* GUARDIAN_TEXT =
    "But the first coin you touch wakes the guardian of the treasure. Stone grinds on stone, the "
    "way back falls shut, and the whole tomb has become a trap. Run, and get out while there is "
    "still time!";

// Room 40: nine numbers are shown and then tapped from memory. Behind them lies the treasury, and
// the chapter's closing story takes the place of a door.
class Level40 final : public PuzzleLevel {
public:
    Level40() : PuzzleLevel(40) {}

    void initialize() override {
        _bg = addImage("bg40", {0, 63});
        _bg2 = addHidden("bg40_2", {0, 63});
        _panel = addImage("panel40", {0, 63});
        for (int i = 0; i < TILE_COUNT; ++i)
            _items[i] = addImage(numbered("nr", i + 1));
        onTouchBegan(_items, [this](int index) { onItemTouched(index); });
        addTextCover();
        generateTable();
        ALevel::initialize();
    }

private:
    void addTextCover() {
        _textCnt = add<Container>();
        _textCnt->add<Quad>(ROOM_AREA, STAGE_COLOR)->setAlpha(0.7);
        _text =
            addText({30, 0, ROOM_AREA.width - 60, ROOM_AREA.height}, "fsBlakeBold_0", 19, 0xFFFFFF);
        _text->touchable = false;
        _textCnt->adopt(_text);
        _textCnt->setAlpha(0);
        hide(_textCnt);
    }

    // The room waits for one thing at a time.
    void next(Milliseconds delay, Action action) {
        cancel(_intervalId);
        _intervalId = after(delay, std::move(action));
    }

    // A copy is shuffled, so _items stays in number order, which showItem and onItemTouched rely
    // on. Cells fill row by row: cell 5 is column 2 of row 1, at x 60 + 146 = 206 and y 125 + 70 =
    // 195.
    void generateTable() {
        _step = 0;
        setAlphas(_items, 0);
        std::array<Image*, TILE_COUNT> randomizedItems = _items;
        random().shuffle(randomizedItems);
        for (int cell = 0; cell < TILE_COUNT; ++cell)
            randomizedItems[cell]->setPosition({60.0 + 73 * (cell % 3), 125.0 + 70 * (cell / 3)});
        next(1000ms, [this] { showItem(0); });
    }

    // Each tile stays visible while the following ones appear. Half a second after the ninth, all
    // vanish together and taps begin to count.
    void showItem(int index) {
        _items[index]->setAlpha(1);
        next(500ms, [this, index] {
            if (index + 1 < TILE_COUNT)
                return showItem(index + 1);
            _running = true;
            setAlphas(_items, 0);
        });
    }

    void onItemTouched(int index) {
        if (!_running)
            return;
        play(Sound::btnClick);
        _items[index]->setAlpha(1);
        // A tile already tapped right has an index below _step, so touching it again also counts
        // as a mistake.
        if (index != _step)
            return redeal();
        if (++_step < TILE_COUNT)
            return;
        // No `openDoors`: solving this room records and pays nothing.
        _skipBtn->removeTouchListener();
        cuickComplete();
    }

    // Answers are blocked first. The wrong tile stays in view for 500 ms and the grid is blank for
    // another 500; with the second that generateTable waits, number 1 shows 2 seconds after the
    // mistake.
    void redeal() {
        _running = false;
        next(500ms, [this] {
            setAlphas(_items, 0);
            next(500ms, [this] { generateTable(); });
        });
    }

    void cuickComplete() override {
        // The exchange returns the old value, so only the first call starts the story.
        if (std::exchange(_storyBegun, true))
            return;
        play(Sound::victory);
        removeTouchListeners(_items);
        fadeOut(_items, 0.3);
        tween(_panel, 0.3, {.autoAlpha = 0, .ease = Ease::linear, .delay = 0.2});
        // Going through next also cancels a deal still being shown, so a skip in the middle of it
        // can't bring the tiles back.
        next(2000ms, [this] { tell(TREASURE_TEXT, [this] { onText1Touched(); }); });
    }

    // Shows a text until it is touched.
    void tell(const char* text, const Action& onRead) {
        _text->setText(text);
        // The touch listener is added only after the fade, so an early tap can't dismiss an unread
        // text. The lambdas copy onRead because they outlive this call.
        fadeIn(_textCnt, 0.4, [this, onRead] {
            onTouchBegan(_textCnt, [this, onRead] {
                _textCnt->removeTouchListener();
                fadeOut(_textCnt, 0.3);
                onRead();
            });
        });
    }

    void onText1Touched() {
        onTouchBegan(_bg, [this] { onBgTouched(); });
    }

    void onBgTouched() {
        play(Sound::victory2);
        show(_bg2);
        next(1500ms, [this] { tell(GUARDIAN_TEXT, [this] { runAway(); }); });
    }

    void runAway() {
        onTouchBegan(_bg2, [this] { leave(); });
        next(5000ms, [this] { leave(); });
    }

    // Reached by a touch or after 5 seconds, whichever comes first; each way out is closed here so
    // that the other can't complete the level again.
    void leave() {
        cancel(_intervalId);
        _bg2->removeTouchListener();
        levelCompleted();
    }

    Image* _bg = nullptr;   // the guardian asleep
    Image* _bg2 = nullptr;  // and awake
    Image* _panel = nullptr;
    std::array<Image*, TILE_COUNT> _items{};  // in number order
    Container* _textCnt = nullptr;
    TextField* _text = nullptr;
    TimerId _intervalId{};
    int _step = 0;          // tiles tapped right in this deal
    bool _running = false;  // the grid takes answers
    bool _storyBegun = false;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<40>() {
    return std::make_unique<Level40>();
}

}  // namespace quarnith
