#pragma once

#include <initializer_list>
#include <optional>
#include <span>
#include <string>

#include "levels/ALevel.h"
#include "levels/LevelTable.h"
#include "levels/mechanisms/CodeWindow.h"
#include "levels/mechanisms/Combination.h"
#include "levels/mechanisms/Pieces.h"
#include "levels/mechanisms/Placement.h"

namespace quarnith {

// What puzzles are made of: the pieces and the gestures that several rooms share. Positions are
// points of the room area. Each `on...` replaces the listener that its objects had.
class PuzzleLevel : public ALevel {
protected:
    using ALevel::ALevel;

    enum class Direction { left, right, up, down };

    // The item drag. The callbacks are told which of the objects it is.
    struct Drag {
        std::optional<double> zoom = 1.2;  // none: the item is neither enlarged nor raised
        double zoomTime = 0.1;
        bool zoomShift = true;  // the enlarged item is centred where the plain one would be
        bool sidewaysOnly = false;
        IndexAction onGrab = {};
        IndexAction onMove = {};  // after the item has followed the finger
        IndexAction onDrop = {};  // the item is still enlarged
    };

    // A drag after which a piece that fits slides onto its place; any other stays where it is.
    struct Snap {
        double zoom = 1.2;
        double zoomTime = 0.1;
        const char* sound;
        double glideTime = 0.2;
        Action onAllPlaced;
    };

    // A touch makes at most one swipe, judged on the move that takes it far enough.
    struct Swipe {
        std::function<bool(Point start)> mayStart = {};  // anywhere, unless given
        std::function<bool(Point offset)> isFarEnough;
        std::function<void(Point offset)> onSwipe;
    };

    // Dust that thins with each swipe made while the tool's slot is selected.
    struct Wipe {
        const DisplayObject* tool;
        DisplayObject* dust;
        int wipes;                      // until the dust is transparent
        double distance;                // a wipe is longer than this
        std::optional<Rect> area = {};  // a wipe starts strictly inside; anywhere unless given
        Action onClean = {};
    };

    Random& random() { return services().random(); }

    static bool isStrictlyInside(Point p, const Rect& area);

    // "item" and 3 make "item3_65" in room 65.
    std::string numbered(const std::string& name, int number) const;

    // Seen from the start but for its alpha, so it takes touches.
    Image* addTransparent(const std::string& name, Point position);
    Image* addHidden(const std::string& name, Point position);

    // `corner` is the top left of the picture's box, mirrored or not.
    Image* addMirrored(const std::string& name, Point corner);

    // It turns and grows about its centre; `corner` is the top left of its box as it is turned.
    Image* addPivoted(const std::string& name, Point corner, double rotation = 0);

    template <class Areas>
    std::vector<Quad*> addTouchSquares(const Areas& areas) {
        std::vector<Quad*> squares;
        for (const Rect& area : areas)
            squares.push_back(addTouchSquare(area));
        return squares;
    }

    DigitDial* addDial(const Rect& box, double size, Color color = 0x000000,
                       const std::string& font = "MMaFraktur_0");
    PictureCycle* addCycle(const std::vector<std::string>& names, Point position);
    Toggle* addToggle(const std::string& name, Point position);
    TurningPiece* addTurning(const std::string& name, Point corner, int stepsPerTurn);

    // Tweens the piece one step on, always clockwise.
    void turn(TurningPiece* piece, double seconds, Ease ease = Ease::quadOut,
              Action onComplete = {});

    // Brings each item back to the home of the same index, whole and at its plain size.
    void flyHome(const Objects& items, std::span<const Point> homes, double seconds,
                 const Action& onComplete);

    // A touch takes the item into the inventory.
    void takeOnTouch(DisplayObject* item, const Action& onTaken = {});

    // Touches on the targets count only while the item's slot is selected.
    void onUse(const DisplayObject* item, const Objects& targets, const IndexAction& action);
    void onUse(const DisplayObject* item, const Objects& targets, const Action& action);

    void onDrag(const Objects& items, const Drag& drag);
    void onDragAndSnap(Placement& pieces, const Snap& snap);
    void onSwipe(DisplayObject* surface, const Swipe& swipe);

    // The surface is the dust or the room itself. The last wipe removes its listener.
    void onWipe(DisplayObject* surface, const Wipe& wipe);

    // A surface over the whole scene that reads swipes of the four directions. It goes in among
    // the toolbar, so add it after `ALevel::initialize`.
    Quad* addSwipeLayer(const std::function<void(Direction)>& action);

    // Listens to the accelerometer until this many readings have been shakes.
    void onShake(int readings, const Action& action);

    // One tick of sliding sideways, with x kept between the bounds.
    void slideByTilt(DisplayObject* object, double left, double right);

    // Whole puzzles, which end in `solve(delay)`. A key clicks and enters its place in the list.
    void onCode(const Objects& keys, CodeWindow& code, Milliseconds delay, int firstKey = 0);
    static constexpr int FROM_ONE = 1;

    // A line for the debug output once a piece, given by its index, has moved on.
    using StepTrace = std::function<std::string(int index)>;

    // A touch moves a piece on to its next value: at once, or in a turn that takes `seconds`.
    template <class Piece>
    void onCombination(Combination<Piece>& pieces, const char* sound, Milliseconds delay,
                       StepTrace trace = {}) {
        onTouchBegan(pieces, [this, &pieces, sound, delay, trace](int index) {
            if (sound != SILENT)
                play(sound);
            const bool solved = pieces.advance(index);
            if (trace)
                services().trace(trace(index));
            if (solved)
                solve(delay);
        });
    }
    static constexpr const char* SILENT = nullptr;
    void onTurning(Combination<TurningPiece>& pieces, double seconds, Milliseconds delay,
                   StepTrace trace = {});

    // "0 1 3 2": the numbers, or the pieces' values, in order.
    template <class Numbers>
    static std::string listOf(const Numbers& numbers) {
        std::string list;
        for (const auto& number : numbers)
            list += (list.empty() ? "" : " ") + std::to_string(static_cast<int>(number));
        return list;
    }
    template <class Piece>
    static std::string valuesOf(const std::vector<Piece*>& pieces) {
        std::vector<int> values;
        for (const Piece* piece : pieces)
            values.push_back(piece->value());
        return listOf(values);
    }

    // As a piece that turns in eighths stands: from -90 to 225 degrees.
    static std::string angleOf(const TurningPiece& piece);

    // For quick completions. Whatever the objects were doing ends, and they take no more touches:
    // they are hidden, or stand on their places at their plain size.
    void putAway(const Objects& objects);
    void settle(DisplayObject* piece, Point place);
    void settle(const Placement& pieces);

    // The usual end of a puzzle: the quick completion now, the doors after a moment or (0ms) at
    // once.
    virtual void solve(Milliseconds delay);
    TimerId openDoorsAfter(Milliseconds delay);
};

}  // namespace quarnith
