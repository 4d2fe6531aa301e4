/*
 * Matches four draggable flowers to four spots by keeping, for each spot, the flower that counts
 * there. A grab clears the flower's entry, and a drop near a spot writes it; when the entries
 * equal the solving order, the doors open. Any flower may lie on any spot until then.
 */
#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 12: four flowers go into the hollows of their own shapes above the door.
class Level12 final : public SlidingDoorLevel {
public:
    Level12() : SlidingDoorLevel(12) {}

    void initialize() override {
        addScene({.arrow = {126, 176}, .door = {105, 128}});
        Image* red = addImage("item10_3", {181, 290});
        Image* yellow = addImage("item10_1", {206, 300});
        Image* blue = addImage("item10_2", {62, 290});
        Image* orange = addImage("item10_4", {87, 300});
        // Left to right as in SPOTS: yellow belongs at x = 52 and orange at 226. The order in
        // which they are added above does not matter here.
        _flowers = {yellow, blue, red, orange};
        onDrag(_flowers, {.onGrab = [this](int index) { leaveSpot(_flowers[index]); },
                          .onDrop = [this](int index) { onFlowerDropped(_flowers[index]); }});
        ALevel::initialize();
    }

private:
    static constexpr std::array<Point, 4> SPOTS{{{52, 87}, {111, 87}, {168, 87}, {226, 87}}};

    void leaveSpot(const Image* flower) {
        // A reference to the entry, so that the assignment empties the slot itself and not a copy.
        for (Image*& lying : _flowerSlots) {
            if (lying == flower)
                lying = nullptr;
        }
    }

    void onFlowerDropped(Image* flower) {
        // The spots are at least 57 points apart and the tolerance is 8, so at most one can match.
        const auto spot = std::find_if(SPOTS.begin(), SPOTS.end(), [flower](Point place) {
            return flower->position().isNear(place, 8);
        });
        if (spot == SPOTS.end()) {
            zoomOutItem(flower);
            return;
        }
        _flowerSlots[spot - SPOTS.begin()] = flower;
        tween(flower, 0.3, {.position = *spot, .scale = 1});
        play(Sound::itemTaken);
        // An empty entry is null and equals no flower, so all four spots must be filled.
        if (_flowerSlots == _flowers) {
            removeTouchListeners(_flowers);
            // Opened directly, since solve would settle the flowers at once and cut short the last
            // one's glide.
            openDoors();
        }
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < SPOTS.size(); ++i)
            settle(_flowers[i], SPOTS[i]);
    }

    std::array<Image*, 4> _flowers{};      // in the solving order
    std::array<Image*, 4> _flowerSlots{};  // the flower last dropped on each spot
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<12>() {
    return std::make_unique<Level12>();
}

}  // namespace quarnith
