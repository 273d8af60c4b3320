/*
 * Runs a form as an application-modal window in a nested event loop and ends the run once a modal
 * result is set. RunModal keeps the loop, the result and the running flag in the form's FormData
 * and installs the shared event filter. Any of three things can set a result other than mrNone,
 * which exits the loop: a button wired by SetButtonModalResult, a direct SetModalResult call, or
 * the form hiding itself, which FilterModalEvent sees. RunModal then hides the form and restores
 * its modality.
 */
#include <QAbstractButton>
#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <stdexcept>

#include "ui/window_services.h"
#include "ui/window_services_state.h"

namespace zorvelt {

using namespace window_services_detail;

namespace window_services_detail {

bool Services::FilterModalEvent(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Hide: {
      auto* widget = qobject_cast<QWidget*>(watched);
      FormData* data = FindData(widget);
      // A dialog that hid itself (accept, reject, Esc) ends its modal run.
      if (data && data->running_modal && data->modal_result == mrNone && widget->isHidden()) {
        auto* dialog = qobject_cast<QDialog*>(widget);
        // An accepted QDialog gives mrOk; a rejected dialog or any other widget gives mrCancel.
        SetModalResult(widget, dialog && dialog->result() == QDialog::Accepted ? mrOk : mrCancel);
      }
      return false;
    }
    default:
      return false;
  }
}

}  // namespace window_services_detail

// --- Modal runs ------------------------------------------------------------------------------

int ModalResult(const QWidget* form) {
  const FormData* data = FindData(form);
  return data ? data->modal_result : mrNone;
}

void SetModalResult(QWidget* form, int result) {
  FormData* data = FormDataOf(form);
  data->modal_result = result;
  if (result != mrNone && data->running_modal && data->modal_loop) data->modal_loop->exit(0);
}

void SetButtonModalResult(QAbstractButton* button, int result) {
  button->setProperty("ModalResult", result);
  QObject::connect(button, &QAbstractButton::clicked, button, [button] {
    // Read at click time, so a later SetButtonModalResult on the same button changes the result.
    const int value = button->property("ModalResult").toInt();
    if (value != mrNone) SetModalResult(button->window(), value);
  });
}

bool IsRunningModal(const QWidget* form) {
  const FormData* data = FindData(form);
  return data && data->running_modal;
}

int RunModal(QWidget* form) {
  if (!form || form->isVisible() || !form->isEnabled() || IsRunningModal(form) || FrameOf(form))
    throw std::runtime_error("Cannot make a visible window modal");
  FormData* data = FormDataOf(form);
  const Qt::WindowModality old_modality = form->windowModality();
  QPointer<QWidget> guard(form);
  QEventLoop loop;
  data->modal_result = mrNone;
  data->running_modal = true;
  data->modal_loop = &loop;
  form->installEventFilter(&TheServices());
  // The run must end if the form goes away under it.
  QObject::connect(form, &QObject::destroyed, &loop, [&loop] { loop.exit(0); });
  form->setWindowModality(Qt::ApplicationModal);
  if (auto* dialog = qobject_cast<QDialog*>(form)) dialog->setResult(0);
  form->show();
  form->raise();
  form->activateWindow();
  // A result set during show or activation skips the loop, so the run ends at once.
  if (data->modal_result == mrNone) loop.exec(QEventLoop::DialogExec);
  // The form was destroyed during the run, and its FormData with it, so nothing is touched and the
  // run counts as cancelled.
  if (!guard) return mrCancel;
  data->running_modal = false;
  data->modal_loop = nullptr;
  form->removeEventFilter(&TheServices());
  form->hide();
  form->setWindowModality(old_modality);
  return data->modal_result;
}

}  // namespace zorvelt
