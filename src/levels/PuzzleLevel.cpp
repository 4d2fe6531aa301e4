/*
 * Gives puzzle rooms their shared parts: makers of images and controls, touch wiring, and the way
 * from a right answer to an open door. onCode and onTurning call solve when the code or the
 * combination is right. solve runs cuickComplete and then openDoors, at once or after a delay; a
 * skip takes the same two steps without the delay.
 */
#include "levels/PuzzleLevel.h"

namespace quarnith {

// In room 17, the name "key" with number 2 gives "key2_17".
std::string PuzzleLevel::numbered(const std::string& name, int number) const {
    return name + std::to_string(number) + "_" + std::to_string(_levelNr);
}

Image* PuzzleLevel::addTransparent(const std::string& name, Point position) {
    Image* image = addImage(name, position);
    image->setAlpha(0);
    return image;
}

Image* PuzzleLevel::addHidden(const std::string& name, Point position) {
    Image* image = addImage(name, position);
    image->visible = false;
    return image;
}

Image* PuzzleLevel::addMirrored(const std::string& name, Point corner) {
    Image* image = addImage(name);
    image->scaleX = -1;
    // Set after the flip, because a negative scale moves the image to the other side of its
    // origin.
    image->setCorner(corner);
    return image;
}

Image* PuzzleLevel::addPivoted(const std::string& name, Point corner, double rotation) {
    Image* image = addImage(name);
    image->centerPivot();
    image->setRotation(rotation);
    // Last, because the pivot and the rotation both change where the corner lies.
    image->setCorner(corner);
    return image;
}

DigitDial* PuzzleLevel::addDial(const Rect& box, double size, Color color,
                                const std::string& font) {
    return add<DigitDial>(box, assets().assets.getFont(font), size, color, "0");
}

PictureCycle* PuzzleLevel::addCycle(const std::vector<std::string>& names, Point position) {
    std::vector<const Texture*> pictures;
    for (const std::string& name : names)
        pictures.push_back(&texture(name));
    return add<PictureCycle>(std::move(pictures), position);
}

Toggle* PuzzleLevel::addToggle(const std::string& name, Point position) {
    return add<Toggle>(texture(name), position);
}

TurningPiece* PuzzleLevel::addTurning(const std::string& name, Point corner, int stepsPerTurn) {
    return add<TurningPiece>(texture(name), corner, stepsPerTurn);
}

void PuzzleLevel::turn(TurningPiece* piece, double seconds, Ease ease, Action onComplete) {
    // The piece's own step is taken at once and the tween only shows it, so onTurning can test the
    // combination without waiting for the turn to end.
    const double angle = piece->stepOn();
    tween(piece, seconds, {.rotation = angle, .ease = ease, .onComplete = std::move(onComplete)});
}

void PuzzleLevel::flyHome(const Objects& items, std::span<const Point> homes, double seconds,
                          const Action& onComplete) {
    // There must be at least as many items as homes; further items stay where they are. The last
    // flight alone carries onComplete, so with no homes it is not called.
    for (std::size_t i = 0; i < homes.size(); ++i) {
        TweenTo flight{.position = homes[i], .scale = 1, .autoAlpha = 1};
        if (i + 1 == homes.size())
            flight.onComplete = onComplete;
        tween(items.begin()[i], seconds, flight);
    }
}

void PuzzleLevel::onCode(const Objects& keys, CodeWindow& code, Milliseconds delay, int firstKey) {
    // The code window is captured by reference and must outlive the listeners. Keys count from
    // firstKey: with 1, the key at index 0 enters 1.
    onTouchBegan(keys, [this, &code, delay, firstKey](int index) {
        play(Sound::btnClick);
        if (code.enter(firstKey + index))
            solve(delay);
    });
}

void PuzzleLevel::onTurning(Combination<TurningPiece>& pieces, double seconds, Milliseconds delay,
                            StepTrace trace) {
    // The pieces are held by reference too, so the combination must last as long as its listeners.
    onTouchBegan(pieces, [this, &pieces, seconds, delay, trace](int index) {
        play(Sound::btnClick);
        turn(pieces[index], seconds);
        if (trace)
            services().trace(trace(index));
        if (pieces.isSolved())
            solve(delay);
    });
}

std::string PuzzleLevel::angleOf(const TurningPiece& piece) {
    // Steps of 45 degrees, with the large angles written as negative ones: 5 gives 225, while 6
    // gives 270 and so -90.
    const int turned = piece.value() * 45;
    const int degrees = turned > 250 ? turned - 360 : turned;
    return std::to_string(degrees * PI / 180) + " rad, " + std::to_string(degrees) + " degrees";
}

// A fade that went on would show the objects again.
void PuzzleLevel::putAway(const Objects& objects) {
    killTweens(objects);
    removeTouchListeners(objects);
    hide(objects);
}

void PuzzleLevel::settle(DisplayObject* piece, Point place) {
    // A tween still running would move the piece away from its place again.
    killTweens(piece);
    piece->removeTouchListener();
    piece->setScale(1);
    piece->setPosition(place);
}

void PuzzleLevel::settle(const Placement& pieces) {
    for (int i = 0; i < std::ssize(pieces); ++i)
        settle(pieces[i], pieces.place(i));
}

void PuzzleLevel::solve(Milliseconds delay) {
    cuickComplete();
    // Without a delay the doors open before this call returns; otherwise a timer opens them.
    if (delay == 0ms)
        openDoors();
    else
        openDoorsAfter(delay);
}

TimerId PuzzleLevel::openDoorsAfter(Milliseconds delay) {
    return after(delay, [this] { openDoors(); });
}

}  // namespace quarnith
