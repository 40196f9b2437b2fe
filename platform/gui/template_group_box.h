// TemplateGroupBox: a template's group box, its frame drawn through the middle of its title.
#pragma once

#include <QGroupBox>

// The frame's top line runs at half the height of a line of the application font, behind the
// title, as on the windowing platform, so that controls placed a few dialog units below the
// rectangle's top sit inside the frame; Qt's own styles may put the title above the frame. The
// frame is a 1-pixel line of the palette's mid colour with corners of 2 pixels' radius; the
// title stands at half a line from the left, centred in a gap that leaves 2 pixels either side
// of it. It is painted here rather than through a style sheet: a style sheet per box cost more
// than all the dialog's other widgets together.
class TemplateGroupBox : public QGroupBox {
public:
  TemplateGroupBox(const QString& title, QWidget* parent);

protected:
  void paintEvent(QPaintEvent* event) override;
};
