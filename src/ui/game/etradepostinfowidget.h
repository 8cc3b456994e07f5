#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/game/eemployingbuildinginfowidget.h"

class eTradePost;
class eSwitchButton;
class eSpinBox;
class eResourceStorageStack;
struct eResourceTrade;

// The panel of a trade post: the goods its partner sells (imports) and
// buys (exports), each with the units held, the price, an on/off switch,
// the most the post keeps and what was traded against the limit. With a
// partner of the same player on the board there are no imports and no
// prices. Every change is written to the post at once.
class eTradePostInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    // step, when set, gets arrows at the top right: false for the previous
    // trade post, true for the next.
    void initialize(eTradePost* post, const std::function<void(bool)>& step);
    void collectSettings(int& imports, int& exports, std::map<int, int>& maxCounts) const;

    const std::map<int, eSwitchButton*>& importSwitches() const { return mImportSwitches; }
    const std::map<int, eSwitchButton*>& exportSwitches() const { return mExportSwitches; }
    const std::map<int, eSpinBox*>& spinBoxes() const { return mSpinBoxes; }

private:
    std::map<int, eSwitchButton*> mImportSwitches;
    std::map<int, eSwitchButton*> mExportSwitches;
    std::map<int, eSpinBox*> mSpinBoxes;
};

// Fills the stack with one row per traded good the post can store. A good
// listed in both sections shares the entry of spinBoxes; the two boxes are
// kept in step.
void addTradeRows(eResourceStorageStack* stack, eTradePost* post,
                  const std::vector<eResourceTrade>& goods, int mask,
                  std::map<int, eSwitchButton*>& switches, std::map<int, eSpinBox*>& spinBoxes,
                  const std::map<int, int>& maxCounts, const std::string& offText,
                  const std::string& onText, const std::function<void()>& apply, bool ownCity);
