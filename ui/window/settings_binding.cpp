#include "ui/window/settings_binding.h"

#include "toolkit/label.h"
#include "toolkit/text_box.h"
#include "ui/window/bound_controls.h"

#include <stdexcept>
#include <string>

namespace ui {

std::vector<settings::Binding> BindSettingsRecord(const QWidget& window) {
    std::vector<settings::Binding> bindings;
    bindings.reserve(BoundControls.size());
    for (const BoundControl& bound : BoundControls) {
        const QString control = QString::fromLatin1(bound.control);
        if (auto* box = window.findChild<toolkit::TextBox*>(control)) {
            bindings.push_back({bound.field, [box] { return box->text(); },
                                [box](const QString& text) { box->setText(text); }});
        } else if (auto* label = window.findChild<toolkit::Label*>(control)) {
            bindings.push_back({bound.field, [label] { return label->caption(); },
                                [label](const QString& text) { label->setCaption(text); }});
        } else {
            throw std::logic_error(std::string("the window has no control ") + bound.control +
                                   " for the settings field " + bound.field);
        }
    }
    return bindings;
}

} // namespace ui
