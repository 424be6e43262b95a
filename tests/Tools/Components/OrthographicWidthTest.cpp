/*
 * Checks that the component sets each listed camera's orthographic size to width * screen height /
 * screen width, within optional bounds. The work happens once, when the component is created, so
 * each test sets the screen and cameras first, calls Create, and then reads the sizes or the log.
 * The last test instead runs the editor's validation, where nothing is playing.
 */
#include "Tools/Components/OrthographicWidth.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Platform/Engine/App/Application.h"
#include "Platform/Engine/Objects/SceneObject.h"
#include "Platform/Engine/Reflection/SerializedField.h"
#include "Platform/Engine/Rendering/Screen.h"
#include "tests/Support/CaseName.h"
#include "tests/Support/EngineTest.h"

namespace {

using Engine::Camera;
using Engine::SceneObject;
using Zelvo::Tools::Components::OrthographicWidth;
using CameraList = OrthographicWidth::CameraList;

class OrthographicWidthTest : public Testing::EngineTest {
protected:
    static std::shared_ptr<Camera> MakeCamera(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<Camera>();
    }

    // The fields are set while the object is inactive; activating it creates the component.
    static void Create(const CameraList& cameras, float width, float sizeMin = -1, float sizeMax = -1) {
        // The order matters: on an active object the component would be created inside
        // AddComponent, before its width and cameras were set.
        const auto object = SceneObject::Create("Sizer");
        object->SetActive(false);
        const auto sizer = object->AddComponent<OrthographicWidth>();
        Engine::SetSerializedField(*sizer, "targetCameras", cameras);
        Engine::SetSerializedField(*sizer, "orthographicWidth", width);
        Engine::SetSerializedField(*sizer, "orthographicSizeMin", sizeMin);
        Engine::SetSerializedField(*sizer, "orthographicSizeMax", sizeMax);
        object->SetActive(true);
    }
};

// One row of the size table: the screen, the three component settings and the size the camera
// should end with. A bound of zero or less is off.
struct SizeCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    float width;
    float sizeMin;
    float sizeMax;
    float expected;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }

class OrthographicWidthSizeTest : public OrthographicWidthTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(OrthographicWidthSizeTest, FitsTheWidthWithinTheBoundsInForce) {
    const SizeCase& c = GetParam();
    Engine::Screen::SetResolution(c.screenWidth, c.screenHeight);
    const auto camera = MakeCamera("Main Camera");
    Create(CameraList{{camera}}, c.width, c.sizeMin, c.sizeMax);
    EXPECT_FLOAT_EQ(camera->OrthographicSize(), c.expected);
}

// The unbounded result for width 10 on a 1080 by 1920 screen, which the portrait cases compare
// against their bounds.
constexpr float kPortraitSize = 10.0f * (1920.0f / 1080.0f);  // about 17.78

// From about 17.78, a maximum of 15 gives 15 and a minimum of 20 gives 20, while bounds of 17 and
// 18 change nothing. With minimum 20 and maximum 15 the minimum wins, and the maximum does not
// pull the result back down. In landscape, 10 * 1080 / 1920 is 5.625.
INSTANTIATE_TEST_SUITE_P(Bounds, OrthographicWidthSizeTest,
                         ::testing::Values(SizeCase{"NoBounds", 1080, 1920, 10, -1, -1, kPortraitSize},
                                           SizeCase{"ZeroBoundsAreOff", 1080, 1920, 10, 0, 0, kPortraitSize},
                                           SizeCase{"MaxCaps", 1080, 1920, 10, -1, 15, 15},
                                           SizeCase{"MinRaises", 1080, 1920, 10, 20, -1, 20},
                                           SizeCase{"BoundsNotReachedLeaveTheSize", 1080, 1920, 10, 17, 18,
                                                    kPortraitSize},
                                           SizeCase{"MinIsCheckedFirst", 1080, 1920, 10, 20, 15, 20},
                                           SizeCase{"Landscape", 1920, 1080, 10, -1, -1, 5.625f}),
                         Testing::CaseName());

TEST_F(OrthographicWidthTest, SizesEveryCameraOnceAtCreation) {
    Engine::Screen::SetResolution(1000, 2000);
    const auto first = MakeCamera("First");
    const auto second = MakeCamera("Second");
    // 4 * 2000 / 1000 gives 8 for both cameras.
    Create(CameraList{{first, second}}, 4);
    EXPECT_FLOAT_EQ(first->OrthographicSize(), 8);
    EXPECT_FLOAT_EQ(second->OrthographicSize(), 8);

    // At this resolution the formula would give 4 * 1000 / 2000 = 2, so a size still at 8 after a
    // frame shows that the component does not follow screen changes.
    Engine::Screen::SetResolution(2000, 1000);
    RunFrame();
    EXPECT_FLOAT_EQ(first->OrthographicSize(), 8);
}

TEST_F(OrthographicWidthTest, MissingCameraFailsAtItsEntryAfterSizingThoseBefore) {
    Engine::Screen::SetResolution(1000, 2000);
    const auto first = MakeCamera("First");
    const auto last = MakeCamera("Last");
    Create(CameraList{{first, nullptr, last}}, 4);
    EXPECT_FLOAT_EQ(first->OrthographicSize(), 8);
    // 5 is the size the camera had before, so the entries after the missing one were never
    // reached.
    EXPECT_FLOAT_EQ(last->OrthographicSize(), 5);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"OrthographicWidth has a missing camera"});
}

TEST_F(OrthographicWidthTest, NoCameraListFailsAtCreation) {
    // No list at all is a different case from an empty list, which the editor test below accepts.
    Create(std::nullopt, 4);
    EXPECT_EQ(LogTexts(), std::vector<std::string>{"OrthographicWidth has no camera list"});
}

TEST_F(OrthographicWidthTest, EditorReportsOnlyAMissingCameraList) {
    // Both flags must be set before the component is added, because adding it in the editor is
    // what triggers the first validation.
    Engine::Application::SetIsEditor(true);
    Engine::Application::SetIsPlaying(false);
    const auto object = SceneObject::Create("Main Camera");
    const auto sizer = object->AddComponent<OrthographicWidth>();
    EXPECT_EQ(LogTexts(),
              std::vector<std::string>{"[OrthographicWidth] Field <b>targetCameras</b> not set in component "
                                       "<b>OrthographicWidth</b> with hierarchy <b>Main Camera</b>\nat Main Camera"});
    ClearLog();
    // A list that is present but has no entries counts as set, so validating again writes nothing.
    Engine::SetSerializedField(*sizer, "targetCameras", CameraList{std::vector<std::shared_ptr<Camera>>{}});
    Engine::Editor::Validate(*sizer);
    EXPECT_TRUE(LogTexts().empty());
}

}  // namespace
