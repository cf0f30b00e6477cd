// Game controllers looked for without SDL: the kernel's list of input devices tells whether one
// may be plugged in, and a new device node has it looked at again.
#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <string>

#include "game/platform/PadDevices.h"
#include "testing/TempFolder.h"

namespace {

// Blocks as /proc/bus/input/devices lists them (trimmed to the lines read).
const std::string Keyboard =
    "I: Bus=0011 Vendor=0001 Product=0001 Version=ab41\n"
    "N: Name=\"AT Translated Set 2 keyboard\"\n"
    "H: Handlers=sysrq kbd event0 leds \n"
    "B: EV=120013\n"
    "B: KEY=402000000 3803078f800d001 feffffdfffefffff fffffffffffffffe\n"
    "B: LED=7\n";
const std::string Mouse =
    "N: Name=\"Logitech USB Optical Mouse\"\n"
    "B: EV=17\n"
    "B: KEY=ff0000 0 0 0 0\n"
    "B: REL=903\n";
const std::string TouchPad =
    "N: Name=\"SynPS/2 Synaptics TouchPad\"\n"
    "B: EV=b\n"
    "B: KEY=e520 10000 0 0 0 0\n"
    "B: ABS=660800011000003\n";
const std::string Accelerometer =
    "N: Name=\"ST LIS3LV02DL Accelerometer\"\n"
    "B: EV=9\n"
    "B: ABS=7\n";
const std::string XboxPad =
    "N: Name=\"Microsoft X-Box 360 pad\"\n"
    "H: Handlers=event15 js0 \n"
    "B: EV=20000b\n"
    "B: KEY=7cdb000000000000 0 0 0 0\n"
    "B: ABS=3003f\n";
const std::string FlightStick =  // joystick buttons only: BTN_TRIGGER and on
    "N: Name=\"Logitech Extreme 3D\"\n"
    "B: EV=1b\n"
    "B: KEY=fff00000000 0 0 0 0\n"
    "B: ABS=3\n";
const std::string DpadOnly =  // BTN_DPAD_UP .. RIGHT
    "N: Name=\"a D-pad\"\n"
    "B: EV=3\n"
    "B: KEY=f00000000 0 0 0 0 0 0 0 0\n";
const std::string Pedals =  // ABS_THROTTLE, ABS_RUDDER: no button, no X or Y
    "N: Name=\"pedals\"\n"
    "B: EV=9\n"
    "B: ABS=60\n";

std::string List(std::initializer_list<std::string> devices) {
    std::string list;
    for (const std::string& device : devices)
        list += device + "\n";
    return list;
}

TEST(PadDevices, APadIsToldApartFromKeyboardsMiceTouchPadsAndSensors) {
    struct Case {
        const char* name;
        std::string devices;
        bool pad;
    };
    const Case cases[] = {
        {"nothing", "", false},
        {"a keyboard", List({Keyboard}), false},
        {"a desk without a pad", List({Keyboard, Mouse, TouchPad, Accelerometer}), false},
        {"a pad among them", List({Keyboard, Mouse, XboxPad, TouchPad}), true},
        {"a pad last, no blank line after it", List({Keyboard}) + XboxPad, true},
        {"a flight stick", List({FlightStick}), true},
        {"a D-pad alone", List({DpadOnly}), true},
        {"pedals", List({Pedals}), true},
        {"a keyboard's bits after a pad's block are its own", List({Mouse, Keyboard}), false},
        {"words that are not hexadecimal", "B: KEY=zz 0 0 0 0\n", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ListsAPad(c.devices), c.pad) << c.name;
}

void Write(const std::string& path, const std::string& text) {
    std::ofstream(path) << text;
}

// No pad at start: nothing; the device folder appears, then a pad's node in it: Present, once.
TEST(PadDevices, AWatchTellsOfAPadPluggedInLater) {
    TempFolder kernel, dev;
    const std::string devices = kernel.File("devices");
    const QString input = QString::fromStdString(dev.File("input"));
    Write(devices, List({Keyboard, Mouse}));
    PadDeviceWatch watch(nullptr, devices, input);
    QSignalSpy present(&watch, &PadDeviceWatch::Present);
    watch.Start();
    EXPECT_EQ(present.size(), 0);
    EXPECT_EQ(watch.Watching(), QString::fromStdString(dev.Path()));  // no device folder yet

    QDir().mkdir(input);  // the first input device ever: not a pad
    EXPECT_TRUE(QTest::qWaitFor([&] { return watch.Watching() == input; }, 5000));
    EXPECT_EQ(present.size(), 0);
    Write(devices, List({Keyboard, Mouse, XboxPad}));
    Write(input.toStdString() + "/event15", "");
    EXPECT_TRUE(present.wait(5000));
    EXPECT_EQ(present.size(), 1);
    EXPECT_EQ(watch.Watching(), QString());
    EXPECT_TRUE(watch.Check());
    EXPECT_EQ(present.size(), 1);
}

TEST(PadDevices, APadPresentAtStartIsToldAtOnceAndAnUnreadableListIsNoPad) {
    TempFolder folder;
    const std::string devices = folder.File("devices");
    {
        PadDeviceWatch watch(nullptr, devices, QString::fromStdString(folder.Path()));
        QSignalSpy present(&watch, &PadDeviceWatch::Present);
        watch.Start();  // no list at all
        EXPECT_EQ(present.size(), 0);
    }
    Write(devices, List({XboxPad}));
    PadDeviceWatch watch(nullptr, devices, QString::fromStdString(folder.Path()));
    QSignalSpy present(&watch, &PadDeviceWatch::Present);
    watch.Start();
    EXPECT_EQ(present.size(), 1);
}

}  // namespace
