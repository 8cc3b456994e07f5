#pragma once

// Compiled once and put in front of every test source: GoogleTest, the
// standard headers and the game's headers that most tests include. Nothing
// here may depend on a test's own compile definitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/enumbers.h"
#include "board/eboardcity.h"
#include "board/eboardplayer.h"
#include "board/egameboard.h"
#include "board/ereadstream.h"
#include "board/etile.h"
#include "board/ewritestream.h"
#include "buildings/ebuilding.h"
#include "campaign/ecampaign.h"
#include "campaign/eworldcity.h"
#include "characters/actions/emovetoaction.h"
#include "characters/soldiers/esoldierbanner.h"
#include "text/egametexts.h"
#include "ui/ebutton.h"
#include "ui/elabel.h"
