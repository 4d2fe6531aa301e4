// A room's three inventory slots, and the zoom of an item in the hand.

#include "levels/ALevel.h"

namespace quarnith {
namespace {

// A new item's flight; one redirected to a freed slot takes half of this, 0.35 seconds.
constexpr double FLIGHT_SECONDS = 0.7;

// Zero counts as positive, so the result is always 1 or -1.
double signOf(double scale) {
    return scale < 0 ? -1 : 1;
}

// A linear tween to `zoom` that keeps the item's centre in place and a mirrored item mirrored.
TweenTo zoomedAboutCenter(const DisplayObject& item, double zoom) {
    // The position makes up for the growth on the pivot's side. With the pivot at 0, the centre at
    // 20 and x at 100, going from scale 1 to 1.3 moves x to 94, and the centre stays at 120.
    const Point center = item.localBounds().center();
    const double scaleX = zoom * signOf(item.scaleX);
    const double scaleY = zoom * signOf(item.scaleY);
    return {.x = item.x + (item.pivotX - center.x) * (scaleX - item.scaleX),
            .y = item.y + (item.pivotY - center.y) * (scaleY - item.scaleY),
            .scaleX = scaleX,
            .scaleY = scaleY,
            .ease = Ease::linear};
}

}  // namespace

// Slots fill from the left without gaps: an item's index in _slotItems is its slot number, so the
// count of held items names the next free slot.
bool ALevel::addSlotItem(DisplayObject* item, bool quickAdd, std::optional<double> zoom) {
    const int slot = static_cast<int>(_slotItems.size());
    if (slot == SLOT_COUNT)
        return false;
    // The item goes under the slots' touch squares, which keep receiving the touches. If it sits
    // in a container, the container is moved instead.
    moveBelow(item->parent() == this ? item : item->parent(), _slots[0]);

    // Dividing by the present scale gives the unscaled size. A slot 55 wide and an item 80 wide at
    // scale 1 give 40 / 80 = 0.5; the smaller of the two ratios wins, and nothing is enlarged
    // beyond 1.
    const double fit =
        std::min({(_slots[slot]->width() - 15) * std::abs(item->scaleX) / item->width(),
                  (_slots[slot]->height() - 15) * std::abs(item->scaleY) / item->height(), 1.0});
    _slotItems.push_back({item, {}});
    flyToSlot(slot, zoom.value_or(fit), quickAdd ? 0 : FLIGHT_SECONDS);
    return true;
}

void ALevel::flyToSlot(int slot, double scale, double seconds) {
    DisplayObject* item = _slotItems[slot].item;
    // Set until landing, so that removeSlotItem can tell a flying item from a resting one and
    // redirect it at the same scale.
    _slotItems[slot].flightScale = scale;
    // Whatever moves the item to another slot takes this flight over, and so this completion.
    const Action onLanded = [this, slot] { _slotItems[slot].flightScale.reset(); };
    tween(item, seconds,
          {.position = placeInSlot(slot, scale),
           .scale = scale,
           .rotation = 0,
           .autoAlpha = 1,
           .ease = Ease::quartInOut,
           .onComplete = onLanded});
}

// Where the slot's item stands when, at this scale, it is centred on the slot.
Point ALevel::placeInSlot(int slot, double scale) const {
    const DisplayObject& item = *_slotItems[slot].item;
    // Slot and item may have different parents, so the slot's centre goes through stage
    // coordinates.
    const Point target = item.parent()->fromStage(_slots[slot]->stageBounds().center());
    const Point center = item.localBounds().center();
    return {nearest(target.x + (item.pivotX - center.x) * scale),
            nearest(target.y + (item.pivotY - center.y) * scale)};
}

void ALevel::removeSlotItem(DisplayObject* item, bool hideItem) {
    const auto held = std::find_if(_slotItems.begin(), _slotItems.end(),
                                   [item](const SlotItem& entry) { return entry.item == item; });
    if (held == _slotItems.end())
        return;
    // A flying item would go on to the slot it has lost. Tweens of a landed item are left alone.
    if (held->flightScale)
        killTweens(item);
    item->glow = false;
    // An item that was already hidden stays hidden, whatever hideItem says.
    item->visible = item->visible && !hideItem;

    const int gap = static_cast<int>(held - _slotItems.begin());
    _slotOn[gap]->visible = false;
    _slotItems.erase(held);
    // Later items move one slot to the left, so index and slot number stay equal: when the first
    // of three goes, 1 and 2 become 0 and 1.
    for (int slot = gap; slot < static_cast<int>(_slotItems.size()); ++slot) {
        const SlotItem& later = _slotItems[slot];
        // A flying item is sent to its new slot; a resting one jumps there at once, and only in x
        // because the slots share a row.
        if (later.flightScale)
            flyToSlot(slot, *later.flightScale, FLIGHT_SECONDS / 2);
        else
            later.item->x = placeInSlot(slot, later.item->scaleX).x;
    }
}

bool ALevel::isItemInSlots(const DisplayObject* item) const {
    return std::any_of(_slotItems.begin(), _slotItems.end(),
                       [item](const SlotItem& entry) { return entry.item == item; });
}

void ALevel::onSlotTouched(int slot) {
    if (getSelectedSlot() == _slots[slot]) {
        play(Sound::btnClick);
        deSelectSlots();
    } else if (selectSlot(_slots[slot])) {
        play(Sound::btnClick);
    }
}

// Only slots that hold an item are visited, so an empty slot is not lit. Touching one clears the
// selection and returns null, and onSlotTouched then plays no click.
DisplayObject* ALevel::selectSlot(const Quad* slot) {
    for (std::size_t i = 0; i < _slotItems.size(); ++i)
        _slotOn[i]->visible = _slotItems[i].item->glow = _slots[i] == slot;
    return getSelectedSlotItem();
}

void ALevel::deSelectSlots() {
    hide(_slotOn);
    for (const SlotItem& held : _slotItems)
        held.item->glow = false;
}

Quad* ALevel::getSelectedSlot() const {
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (_slotOn[i]->visible)
            return _slots[i];
    }
    return nullptr;
}

DisplayObject* ALevel::getSelectedSlotItem() const {
    for (std::size_t i = 0; i < _slotItems.size(); ++i) {
        if (_slotOn[i]->visible)
            return _slotItems[i].item;
    }
    return nullptr;
}

void ALevel::zoomInItem(DisplayObject* item, double zoomLevel, double tweenTime, bool moveToFront) {
    if (moveToFront)
        raise(item);
    tween(item, tweenTime, zoomedAboutCenter(*item, zoomLevel));
}

void ALevel::zoomOutItem(DisplayObject* item, double tweenTime) {
    // Returns to scale 1, not to the scale that the item had before zoomInItem.
    TweenTo shrink = zoomedAboutCenter(*item, 1);
    // Reordered only at the end, so the item keeps its place in front while it shrinks.
    shrink.onComplete = [this, item] { moveBelow(item, _skipBtn); };
    tween(item, tweenTime, shrink);
}

}  // namespace quarnith
