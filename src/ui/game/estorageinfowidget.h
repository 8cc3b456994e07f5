#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ui/game/eemployingbuildinginfowidget.h"

class eStorageBuilding;
class eSwitchButton;
class eSpinBox;
class eLabel;

// The container of the resource tables of the storage and trade post
// panels: a plain widget of columns.
class eResourceStorageStack : public eWidget {
public:
    using eWidget::eWidget;
};

// The panel of a granary or warehouse: a table with one row per resource
// the building can hold (count, icon, name, a four-state switch refused /
// accepted / fetched / emptied, the most it keeps) over the employment
// frame, and a button that refuses everything. Every change is written to
// the building at once.
class eStorageInfoWidget : public eEmployingBuildingInfoWidget {
public:
    using eEmployingBuildingInfoWidget::eEmployingBuildingInfoWidget;

    void initialize(eStorageBuilding* building);
    // The switches' masks by index (0 refused, 1 accepted, 2 fetched, 3
    // emptied) and the spin boxes' values.
    void collectSettings(int& get, int& empty, int& accept, int& refused,
                         std::map<int, int>& maxCounts) const;

    const std::map<int, eSwitchButton*>& switches() const { return mSwitches; }
    const std::map<int, eSpinBox*>& spinBoxes() const { return mSpinBoxes; }

private:
    std::map<int, eSwitchButton*> mSwitches;
    std::map<int, eSpinBox*> mSpinBoxes;
};

// Fills the stack with one row per resource and the set-all button under
// the switches, registering each row's switch and spin box.
void addStorageRows(eResourceStorageStack* stack, eStorageBuilding* building,
                    const std::vector<int>& resources, int getMask, int emptyMask, int acceptMask,
                    std::map<int, eSwitchButton*>& switches, std::map<int, eSpinBox*>& spinBoxes,
                    const std::map<int, int>& maxCounts, const std::function<void()>& apply);

// The spin box of a resource row of the storage and trade post tables:
// 0 to spaceCount in steps of 1 for sculpture, else 0 to 4 x spaceCount in
// steps of 4; a resource without a maximum shows the upper bound.
eSpinBox* storageSpinBox(eWidget* owner, int resource, int spaceCount,
                         const std::map<int, int>& maxCounts, const std::function<void()>& apply);

// Column widths and the row height of the resource tables at scale s.
int storageSize(double s, int base);
// A cell of a resource table: a small-font label fitted to its text, h
// high.
eLabel* storageTextCell(eWidget* owner, const std::string& text, int h);
// A cell with the resource's icon of the interface size, fitted, h high.
eLabel* storageIconCell(eWidget* owner, int resource, int h);
// Stacks each column's cells from y = 0 without gaps, sizes the columns
// (the base widths at the stack's scale; the height of the cells, plus the
// column's padding on both sides with padded) and sets them side by side
// in the stack, fitted to them without padding.
void addStorageColumns(eResourceStorageStack* stack, const std::vector<eWidget*>& columns,
                       const std::vector<int>& baseWidths, bool padded);
