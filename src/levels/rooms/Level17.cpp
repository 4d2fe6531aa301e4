#include "levels/SlidingDoorLevel.h"

namespace quarnith {
namespace {

// Room 17: eight figures go onto two rows of spots, by colour and by size.
class Level17 final : public SlidingDoorLevel {
public:
    Level17() : SlidingDoorLevel(17) {}

    void initialize() override {
        addScene({});
        for (const Figure& figure : FIGURES)
            _duckCnts.push_back(addFigure(figure));
        onDrag(_duckCnts, {.onGrab = [this](int index) { _isHome[index] = false; },
                           .onDrop = [this](int index) { onDuckDropped(index); }});
        ALevel::initialize();
    }

private:
    struct Figure {
        const char* picture;
        double scale;
        Point corner;
        Point spot;  // where its foot belongs; any figure can stand on any figure's spot
    };
    static constexpr std::array<Figure, 8> FIGURES{{
        {"item17_1", 1, {110, 264}, {279, 347}},
        {"item17_1", 0.86, {140, 273}, {255, 328}},
        {"item17_1", 0.73, {168, 281}, {230, 308}},
        {"item17_1", 0.6, {194, 289}, {208, 290}},
        {"item17_2", 1, {125, 288}, {104, 290}},
        {"item17_2", 0.86, {155, 297}, {82, 309}},
        {"item17_2", 0.73, {183, 305}, {57, 328}},
        {"item17_2", 0.6, {210, 313}, {33, 347}},
    }};

    // The container takes the zoom, so that the picture in it keeps the figure's own size.
    Container* addFigure(const Figure& figure) {
        Container* duckCnt = add<Container>();
        duckCnt->add<Image>(texture(figure.picture))->setScale(figure.scale);
        duckCnt->pivotX = duckCnt->width() / 2;
        duckCnt->pivotY = duckCnt->height() - 6;
        duckCnt->setCorner(figure.corner);
        return duckCnt;
    }

    void onDuckDropped(int index) {
        Container* duckCnt = _duckCnts[index];
        const auto owner = std::find_if(FIGURES.begin(), FIGURES.end(), [&](const Figure& figure) {
            return duckCnt->position().isNear(figure.spot, 8);
        });
        if (owner == FIGURES.end()) {
            // Behind the skip picture, which covers the last spot, a figure would be out of reach.
            if (duckCnt->bounds().overlaps(_skipBtn->bounds()))
                zoomInItem(duckCnt, 1, 0.1);
            else
                zoomOutItem(duckCnt, 0.1);
            return;
        }
        play(Sound::bookClose);
        tween(duckCnt, 0.2, {.position = owner->spot, .scale = 1, .ease = Ease::linear});
        _isHome[index] = owner->spot == FIGURES[index].spot;
        if (std::find(_isHome.begin(), _isHome.end(), false) == _isHome.end()) {
            removeTouchListeners(_duckCnts);
            openDoors();
        }
    }

    void cuickComplete() override {
        for (std::size_t i = 0; i < FIGURES.size(); ++i)
            settle(_duckCnts[i], FIGURES[i].spot);
    }

    std::vector<Container*> _duckCnts;  // the figures: blue, then yellow, each from the largest
    std::array<bool, FIGURES.size()> _isHome{};
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<17>() {
    return std::make_unique<Level17>();
}

}  // namespace quarnith
