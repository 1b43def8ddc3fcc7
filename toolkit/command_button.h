#pragma once

#include <QPushButton>

namespace toolkit {

class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

signals:
    void Click();
};

} // namespace toolkit
