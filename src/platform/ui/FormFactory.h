#pragma once

#include <QObject>
#include <memory>
#include <utility>

namespace r01::ui {

// Two-phase creation of a form: the constructors build the components and bind their
// handlers; then the form's creation event runs, once the most derived constructor has
// finished — the FormCreate(QObject* Sender) of the most derived class that has one, so
// that a base form sees the handlers its derived form bound. An error from the creation
// event destroys the form and reaches the caller.
class FormFactory {
public:
    template <class Form, class... Args>
    static Form* create(Args&&... args)
    {
        std::unique_ptr<Form> form(new Form(std::forward<Args>(args)...));
        if constexpr (requires(Form& f, QObject* sender) { f.FormCreate(sender); })
            form->FormCreate(form.get());
        return form.release();
    }
};

} // namespace r01::ui
