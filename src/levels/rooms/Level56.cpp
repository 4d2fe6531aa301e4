#include "levels/PartingDoorsLevel.h"

namespace quarnith {
namespace {

// Room 56: the parts of an eye emblem are lit as the two small emblems show between them.
class Level56 final : public PartingDoorsLevel {
public:
    Level56() : PartingDoorsLevel(56) {}

    void initialize() override {
        addScene();
        addPart("p1", {81, 123});
        addPart("p1", {240, 238}, PI);
        addPart("p2", {103, 145});
        addPart("p2", {219, 215}, PI);
        addPart("p3", {125, 161});
        addPart("p4", {143, 167});
        onCombination(_parts, Sound::mailbox, 200ms);
        ALevel::initialize();
    }

private:
    void addPart(const std::string& name, Point position, double rotation = 0) {
        Image* dark = addImage(name + "_1_56", position);
        Toggle* lit = addToggle(name + "_2_56", position);
        dark->setRotation(rotation);
        lit->setRotation(rotation);
        _parts.push_back(lit);
        _emblem.insert(_emblem.end(), {dark, lit});
    }

    void cuickComplete() override {
        removeTouchListeners(_parts);
        _parts.showSolution();
        fadeOut(_emblem, 0.3);
    }

    // Outer left and right, middle left and right, the eye, its iris.
    Combination<Toggle> _parts{1, 0, 0, 1, 1, 1};
    std::vector<Image*> _emblem;  // the dark pictures and the lit ones
};

}  // namespace

template <>
std::unique_ptr<ALevel> makeLevel<56>() {
    return std::make_unique<Level56>();
}

}  // namespace quarnith
