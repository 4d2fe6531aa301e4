/*
 * Runs the quarnith-drive program as a child process and checks what it says. `answers` sends the
 * commands one per line on standard input and parses one JSON value from each line of output, so
 * answer i belongs to command i and a test reads results by index. The program works in the
 * sandbox folder, which is where a test puts a save beforehand and finds saves and pictures
 * afterwards.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "Sandbox.h"
#include "hosts/native/PackageFiles.h"

namespace quarnith {
namespace {

using nlohmann::json;
using testing::HasSubstr;

class Drive : public testing::Test {
protected:
    // The options reach the shell as they stand, while the program's path is quoted to survive
    // spaces.
    Sandbox::Outcome run(const std::string& options, const std::string& input = "") {
        return sandbox.run("'" + (executableFolder() / "quarnith-drive").string() + "' " + options,
                           input);
    }

    std::vector<json> answers(const std::vector<std::string>& commands,
                              const std::string& options = "") {
        std::string input;
        for (const std::string& command : commands)
            input += command + "\n";
        const Sandbox::Outcome outcome = run(options, input);
        EXPECT_EQ(outcome.status, 0) << outcome.err;

        std::vector<json> answers;
        std::istringstream lines(outcome.out);
        for (std::string line; std::getline(lines, line);)
            answers.push_back(json::parse(line));
        // A wrong count fails the test but does not stop it, so the list is then cut or padded
        // with nulls to keep indexing by command within bounds.
        EXPECT_EQ(answers.size(), commands.size());
        answers.resize(commands.size());
        return answers;
    }

    // Gives the first match, or a JSON null when nothing shows that picture. Indexing the returned
    // temporary null by key yields null again instead of throwing.
    static json picture(const json& scene, const std::string& name) {
        for (const json& object : scene.at("objects"))
            if (object.at("picture") == name)
                return object;
        return nullptr;
    }

    Sandbox sandbox;
};

TEST_F(Drive, PlaysARoomAndTellsWhatHappened) {
    // Room 1 shows a popup on the first visit only.
    const std::string returning = R"({"InstructionsShowed": true})";
    // `--store .` is relative to the sandbox, so the program starts from this save.
    sandbox.write("Quarnith.json", returning);
    // clang-format off
    const std::vector<std::string> commands = {
        "scene", "room 1", "tick 120", "scene", "hit 160 200", "hit -5 -5",
        "down 3 156 122", "up 3 156 122", "tick 120", "scene", "scene",
        "back", "tick 60", "scene"};
    // clang-format on
    const std::vector<json> said = answers(commands, "--store .");
    // Taken at home, then 120 ticks after entering the room, then 120 ticks after the touch at
    // (156, 122).
    const json &home = said[0], &closed = said[3], &open = said[9];

    EXPECT_EQ(home["state"], "home");
    EXPECT_EQ(home["room"], nullptr);
    EXPECT_EQ(picture(home, "playBtn")["alpha"], 1);
    EXPECT_EQ(said[1], json::object());

    EXPECT_EQ(closed["state"], "room");
    EXPECT_EQ(closed["room"], 1);
    const json door = picture(closed, "door1");
    EXPECT_EQ(door["x"], 110);
    EXPECT_EQ(door["y"], 168);
    // The point (160, 200) must hit the same object that the scene lists as door1, whose corner is
    // at (110, 168). The point (-5, -5) hits nothing, which is a null id and not an error.
    EXPECT_EQ(said[4]["id"], door["id"]);
    EXPECT_EQ(said[5], json::parse(R"({"id": null})"));

    EXPECT_EQ(picture(open, "door1")["id"], door["id"]);
    // A smaller y is higher up: the door has risen from its shut place.
    EXPECT_LT(picture(open, "door1")["y"], 168);
    EXPECT_THAT(open["sounds"].dump(), HasSubstr("levelCompleted"));
    // The second of two scenes with no tick between them has no sounds left to tell.
    EXPECT_EQ(said[10]["sounds"], json::array());
    EXPECT_EQ(open["store"]["levelInfos"][0]["completed"], true);
    // The file is read after the program has ended, so going back home must not have changed the
    // store either.
    EXPECT_EQ(json::parse(sandbox.read("Quarnith.json")), open["store"]);

    EXPECT_EQ(said.back()["state"], "home");

    // The first run saved its progress over this file. Without the reset the second run would
    // begin with room 1 completed.
    sandbox.write("Quarnith.json", returning);
    EXPECT_EQ(answers(commands, "--store ."), said) << "the same commands must give the same run";
}

TEST_F(Drive, ABadLineIsRefusedAndChangesNothing) {
    // A scene tells its sounds once, so the last scene is compared with the second and not with
    // the first.
    std::vector<std::string> commands = {"scene",
                                         "scene",
                                         "",
                                         "dance",
                                         "\xff\xfe",
                                         "room",
                                         "room 0",
                                         "room 3",
                                         "room 1 2",
                                         "tick -1",
                                         "tick 1.5",
                                         "tick 99999999999",
                                         "tap 1",
                                         "tap nan 1",
                                         "tap 1e999 1",
                                         "down x 1 1",
                                         "accel 0 0",
                                         "back now",
                                         "shot",
                                         "shot no/such/folder.png",
                                         "scene"};
    const std::vector<json> said = answers(commands, "--released 2");
    // The lines between the second scene and the last are the bad ones. Each still gets its one
    // answer, the empty line too, and `answers` checks that the program then ends with status 0.
    for (std::size_t i = 2; i + 1 < said.size(); ++i)
        EXPECT_TRUE(said[i].contains("error")) << commands[i];
    EXPECT_EQ(said.back(), said[1]);

    // A bad option, unlike a bad command, ends the program with status 2.
    for (const char* options : {"--screen 640", "--screen 0x0", "--seed", "--released 101", "-x"}) {
        const Sandbox::Outcome outcome = run(options);
        EXPECT_EQ(outcome.status, 2) << options;
        EXPECT_THAT(outcome.err, HasSubstr("usage"));
    }
}

TEST_F(Drive, AShotIsAPngOfTheScreen) {
    // The trailing carriage return must not become part of the file's name, but the space inside
    // must.
    answers({"shot my home.png\r"}, "--screen 300x500");
    const std::string png = sandbox.read("my home.png");
    // A missing file reads as empty, and `substr` below would throw on it, hence the assertion.
    ASSERT_GT(png.size(), 20000u);
    // After the 8-byte signature and a 4-byte length come the chunk's name, the width 0x012c = 300
    // and the height 0x01f4 = 500. The explicit 12 keeps the zero bytes, at which the literal
    // would otherwise end.
    EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x01\x2c\0\0\x01\xf4", 12));
}

}  // namespace
}  // namespace quarnith
