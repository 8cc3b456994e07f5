#pragma once

#include <memory>
#include <string>
#include <vector>

#include "board/estdselfref.h"
#include "gamewidgettestutil.h"
#include "ui/elabel.h"
#include "ui/game/einfowidget.h"
#include "../widgetsearch.h"

// The game view fixture with every game text of the groups the info panels
// read set to "g:i", and helpers to open panels and read their texts.
class eInfoPanelTest : public eGameViewTest {
protected:
    eInfoPanelTest() {
        for(const int g : {8, 28, 29, 44, 59, 64, 69, 127, 128, 129, 130, 132, 155, 156, 157,
                           167, 178, 275}) {
            labelGroup(g, 0, 170);
        }
        for(int g = 200; g <= 360; g++) labelGroup(g, 0, 12);
    }
    void labelGroup(int group, int from, int to) {
        for(int i = from; i <= to; i++) {
            mTexts.set(group, i, std::to_string(group) + ":" + std::to_string(i));
        }
    }
    static std::string t(int group, int index) {
        return std::to_string(group) + ":" + std::to_string(index);
    }

    // A building of the board's city 0 made by the arguments after the
    // board, kept alive by the test.
    template <typename T, typename... Args>
    std::shared_ptr<T> make(Args&&... args) {
        auto b = makeSelfRef<T>(mBoard.get(), std::forward<Args>(args)...);
        mKeep.push_back(b);
        return b;
    }
    // The same, placed on the board at (x, y) as the editor places it.
    template <typename T>
    std::shared_ptr<T> place(const std::shared_ptr<T>& b, int x, int y, int w, int h) {
        EXPECT_TRUE(mBoard->placeBuildingAt(x, y, w, h, 0, 0, true, [b]() {
            return std::static_pointer_cast<eBuilding>(b);
        }));
        return b;
    }

    // The texts of the labels under the panel, in tree order, without the
    // empty ones.
    static std::vector<std::string> texts(eWidget* panel) {
        std::vector<std::string> out;
        for(eLabel* const l : findWidgets<eLabel>(panel)) {
            if(!l->text().empty()) out.push_back(l->text());
        }
        return out;
    }
    static bool shows(eWidget* panel, const std::string& text) {
        for(const std::string& s : texts(panel)) {
            if(s == text) return true;
        }
        return false;
    }

    std::vector<std::shared_ptr<void>> mKeep;
};
