#pragma once

#include <QString>
#include <string>

#include "game/core/Demo.h"
#include "game/core/DemoFormat.h"
#include "game/core/DemoReplay.h"

// The words of demos, in the user's language: what --verify prints and what the boxes of
// --record and --replay say.
QString DescribeOutcome(const DemoOutcome& outcome);
// "event 12 (enemy tick at 3.400 s)", counting events from 1.
QString DescribeEvent(std::size_t index, const DemoEvent& event);
QString DescribeDifference(const DemoDifference& difference, const DemoOutcome& recorded);
// One line: what is wrong with the file and where.
QString DescribeDemoError(const DemoError& error);

// --verify FILE: replays the demo with no display and prints its outcome. 0 when it ends as
// recorded, 1 when it differs (naming the first event that went another way), 2 when the
// file is not a demo. Needs a QCoreApplication for the translations only.
int VerifyDemoFile(const std::string& path);
