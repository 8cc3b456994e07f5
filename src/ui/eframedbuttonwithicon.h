#pragma once

#include <memory>
#include <string>

#include "ui/eframedbutton.h"

class eResourceType;
class eTexture;

// A framed button without a filled background whose look is an icon row
// (an icon and a tiny text beside it); its own label text stays empty, so
// it measures as the row.
class eFramedButtonWithIcon : public eFramedButton {
public:
    explicit eFramedButtonWithIcon(eMainWindow* window);

    // The row of the icon and the text (eWidget::initIconRow).
    void initialize(const std::shared_ptr<eTexture>& icon, const std::string& text);
    // The row of a good's icon and the text (eWidget::initResourceRow).
    void initialize(eResourceType type, const std::string& text);

    // The text label of the row; null before initialize.
    eLabel* textLabel() const;
};
