/*
 * Scrolls are dragged onto four slots, and a slot takes a scroll of any colour; a wrong one is
 * only remembered. Once all eight have landed, the doors open if every colour was right. Otherwise
 * the scrolls fly home and a new round starts through the same reset that began the first.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

enum Colour { yellow, red, green, blue };

struct Slot {
    Rect dropBox;
    Point target;
};

// In the order of the colours that they want.
constexpr std::array<Slot, 4> SLOTS{{
    {{33, 90, 27, 76}, {45, 138}},
    {{262, 90, 27, 76}, {271, 133}},
    {{266, 200, 27, 76}, {275, 244}},
    {{36, 200, 27, 76}, {44, 241}},
}};

struct Mail {
    const char* picture;
    Colour colour;
};

// The index of a scroll is shared by this table, STARTS and _mails, so an entry moved here has to
// move in STARTS too.
constexpr std::array<Mail, 8> MAILS{{{"blue8", blue},
                                     {"green8", green},
                                     {"red8", red},
                                     {"yellow8", yellow},
                                     {"blue8", blue},
                                     {"yellow8", yellow},
                                     {"green8", green},
                                     {"red8", red}}};
constexpr std::array<Point, 8> STARTS{
    {{74, 303}, {188, 303}, {130, 303}, {17, 303}, {164, 334}, {241, 303}, {104, 334}, {44, 334}}};

// Room 8: eight scrolls are posted into the wall slots of their colours.
class Level8 final : public SlidingDoorLevel {
public:
    Level8() : SlidingDoorLevel(8) {}

    void initialize() override {
        addScene({.arrow = {128, 183}, .door = {104, 128}});
        for (std::size_t i = 0; i < MAILS.size(); ++i)
            _mails.push_back(addImage(MAILS[i].picture, STARTS[i]));
        reset();
        ALevel::initialize();
    }

private:
    // Starts a round. Posting takes the drag listener off a scroll, so each round has to put them
    // all back. If the doors were opened while the scrolls flew home, they stay untouchable.
    void reset() {
        _step = 0;
        _allMatch = true;
        if (!doorsOpened())
            onDrag(_mails, {.onDrop = [this](int index) { onMailDropped(index); }});
    }

    void onMailDropped(int index) {
        // The colour doubles as the index into SLOTS. The first box that the scroll overlaps takes
        // it; a scroll that overlaps none is not counted.
        for (Colour slot : {yellow, red, green, blue}) {
            if (_mails[index]->bounds().overlaps(SLOTS[slot].dropBox))
                return post(index, slot);
        }
        zoomOutItem(_mails[index], 0.1);
    }

    void post(int index, Colour slot) {
        play(Sound::bookClose);
        // A posted scroll cannot be grabbed again, so it counts once a round.
        _mails[index]->removeTouchListener();
        // One wrong scroll keeps this false until the next reset, whatever follows.
        _allMatch = _allMatch && MAILS[index].colour == slot;
        tween(_mails[index], 0.2,
              {.position = SLOTS[slot].target,
               .scale = 0.4,
               .autoAlpha = 0,
               .ease = Ease::linear,
               .onComplete = [this] { checkSolution(); }});
    }

    // Scrolls count as they land, so that two in the air at once are judged only once.
    void checkSolution() {
        // Landings one to seven stop here, and the eighth goes on to the verdict.
        if (++_step < MAILS.size() || doorsOpened())
            return;
        if (_allMatch)
            openDoors();
        else
            flyBack();
    }

    void flyBack() {
        for (Image* mail : _mails)
            raise(mail);
        flyHome(_mails, STARTS, 0.2, [this] { reset(); });
    }

    void cuickComplete() override { removeTouchListeners(_mails); }

    std::vector<Image*> _mails;  // the scrolls
    std::size_t _step = 0;       // how many have landed in slots
    bool _allMatch = true;
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<8>() {
    return std::make_unique<Level8>();
}

}  // namespace quarnith
