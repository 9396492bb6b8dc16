/*
 * Backs the profile screen. begin takes the session's phone and loads the profile; the first
 * record fills the shown fields and gives the session its picture name. The picture upload, the
 * e-mail update and the PIN update each send one request keyed by that phone. Each swaps its
 * button label while the request runs and restores it when the answer arrives. E-mail and PIN
 * answers must carry code 0 or 1, and any other code is reported as a bad body.
 */
#include "profile.h"

#include "endpoints.h"
#include "pictures.h"
#include "session.h"
#include "validation.h"

#include <cmath>

namespace {

// A relative asset path. pictureUrl maps exactly this text to the bundled resource.
const QString kBlankPicture = QStringLiteral("assets/images/blank.png");
const char *const kUpdateImage = QT_TRANSLATE_NOOP("ProfileState", "Update Image");
const char *const kUpdateEmail = QT_TRANSLATE_NOOP("ProfileState", "Update Email");
const char *const kUpdatingEmail = QT_TRANSLATE_NOOP("ProfileState", "Updating Email..");
const char *const kUpdatePin = QT_TRANSLATE_NOOP("ProfileState", "Update PIN");
const char *const kUpdatingPin = QT_TRANSLATE_NOOP("ProfileState", "Updating PIN..");
const char *const kEmailTitle = QT_TRANSLATE_NOOP("ProfileState", "Email Update");
const char *const kPinTitle = QT_TRANSLATE_NOOP("ProfileState", "PIN Update");
const char *const kImageTitle = QT_TRANSLATE_NOOP("ProfileState", "Image Update");

} // namespace

// The picture starts as the blank one, so pictureUrl points at the bundled image until a profile
// is loaded.
ProfileState::ProfileState(QObject *parent)
    : ScreenState(parent), m_imageName(kBlankPicture), m_imageButtonLabel(tr(kUpdateImage)),
      m_emailButtonLabel(tr(kUpdateEmail)), m_pinButtonLabel(tr(kUpdatePin))
{
}

QUrl ProfileState::pictureUrl() const
{
    // Until the service has named a picture, the blank one is the application's own.
    if (m_imageName == kBlankPicture)
        return {QStringLiteral("qrc:/") + kBlankPicture};
    // Any other name, including the text "null" that a missing picture reads as, goes to
    // Pictures::profilePicture.
    return Pictures::profilePicture(m_imageName);
}

void ProfileState::setEditMode(bool on)
{
    if (m_editMode == on)
        return;
    m_editMode = on;
    emit editModeChanged();
}

void ProfileState::toggleEditMode()
{
    setEditMode(!m_editMode);
}

void ProfileState::assign(QString &field, const QString &text)
{
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
}

void ProfileState::setEmailText(const QString &text)
{
    assign(m_emailText, text);
}
void ProfileState::setPinText(const QString &text)
{
    assign(m_pinText, text);
}
void ProfileState::setConfirmPinText(const QString &text)
{
    assign(m_confirmPinText, text);
}

void ProfileState::setImageButtonLabel(const QString &label)
{
    if (m_imageButtonLabel == label)
        return;
    m_imageButtonLabel = label;
    emit labelsChanged();
}
void ProfileState::setEmailButtonLabel(const QString &label)
{
    if (m_emailButtonLabel == label)
        return;
    m_emailButtonLabel = label;
    emit labelsChanged();
}
void ProfileState::setPinButtonLabel(const QString &label)
{
    if (m_pinButtonLabel == label)
        return;
    m_pinButtonLabel = label;
    emit labelsChanged();
}

// --- Profile load ---

void ProfileState::begin()
{
    // The phone is captured once here, and every later request on this screen uses this copy.
    m_userPhone = Session::instance().phone();
    emit profileChanged();
    getProfileData();
}

void ProfileState::getProfileData()
{
    Endpoints::send(Endpoints::getProfile(m_userPhone), this,
                    [this](const Result<QList<ProfileData>> &result) { profileLoaded(result); });
}

void ProfileState::profileLoaded(const Result<QList<ProfileData>> &result)
{
    if (!result.ok()) {
        // Once a profile is shown a failed reload keeps it; before that the screen would be
        // empty with no reason given, so the failure is shown with a retry.
        if (!m_loaded)
            reportFailure(result.failure(), FailurePolicy::LoadRetry);
        return;
    }
    // An empty list changes nothing. m_loaded stays false, so a later failure still shows a retry.
    if (result.value().isEmpty())
        return;
    const ProfileData &profile = result.value().first();
    // A missing field shows as the text "null" rather than as empty.
    const auto text = [](const std::optional<QString> &value) {
        return value.value_or(QStringLiteral("null"));
    };
    m_fname = text(profile.fname);
    m_lname = text(profile.lname);
    m_email = text(profile.email);
    m_imageName = text(profile.image);
    m_phone = text(profile.phone);
    m_title = text(profile.title);
    // m_loaded is set only after the fields are filled, so any failed reload after this point
    // keeps the shown profile without a word.
    m_loaded = true;
    emit profileChanged();
    // Puts the loaded e-mail into the edit field, replacing whatever was typed there.
    setEmailText(m_email);
    // The session gets the same picture name, which may be "null".
    Session::instance().setImage(m_imageName);
}

// --- Picture ---

void ProfileState::imagePicked(const QUrl &file)
{
    // A local file URL becomes a file path; any other URL is kept as its full string.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    // An empty path sends nothing and keeps the earlier selection.
    if (path.isEmpty())
        return;
    m_selectedImage = path;
    emit selectedImageChanged();
    uploadImage();
}

void ProfileState::uploadImage()
{
    Endpoints::send(
        Endpoints::updateImage(m_userPhone, m_selectedImage), this,
        [this](const Result<StatusAnswer> &result) { uploadAnswered(result); },
        [this](qint64 sent, qint64 total) { uploadProgress(sent, total); });
}

void ProfileState::uploadProgress(qint64 sent, qint64 total)
{
    // A total that is zero or unknown shows no progress and avoids a division by zero.
    if (total <= 0)
        return;
    // The percentage is rounded to the nearest whole number: 512 of 2048 bytes gives 25 and the
    // label "25% uploaded..".
    const auto percent = static_cast<int>(
        std::lround(static_cast<double>(sent) * 100.0 / static_cast<double>(total)));
    // All bytes sent is not the service's answer: the new picture name is only there once
    // it has answered, so the profile is reloaded on the answer, not here.
    if (percent >= 100)
        setImageButtonLabel(tr(kUpdateImage));
    else
        setImageButtonLabel(QString::number(percent) + tr("% uploaded.."));
}

void ProfileState::uploadAnswered(const Result<StatusAnswer> &result)
{
    // The label is restored first, whatever the outcome.
    setImageButtonLabel(tr(kUpdateImage));
    if (result.ok()) {
        // The reload brings in the new picture name and passes it on to the session.
        getProfileData();
        return;
    }
    reportFailure(result.failure(), FailurePolicy::StatusDialog, tr(kImageTitle));
}

// --- E-mail ---

void ProfileState::updateEmail()
{
    // The address is checked by the same rule that sign-up uses.
    if (!Validation::isEmail(m_emailText)) {
        showSnackbar(tr("Provide a valid email"));
        return;
    }
    setEmailButtonLabel(tr(kUpdatingEmail));
    Endpoints::send(Endpoints::updateEmail(m_userPhone, m_emailText), this,
                    [this](const Result<CommandAnswer> &result) { emailAnswered(result); });
}

void ProfileState::emailAnswered(const Result<CommandAnswer> &result)
{
    // Restored in every case: a label left at "Updating Email.." would claim a change that is
    // no longer under way.
    setEmailButtonLabel(tr(kUpdateEmail));
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::Dialog, tr(kEmailTitle));
        return;
    }
    const CommandAnswer &answer = result.value();
    if (answer.code != 1 && answer.code != 0) {
        // A missing or unexpected code becomes a bad-body failure naming updateEmail.php, shown in
        // a dialog like any failure without an answer.
        reportFailure(Failure::badBody(QStringLiteral("updateEmail.php"),
                                       QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Dialog, tr(kEmailTitle));
        return;
    }
    const bool done = answer.code == 1;
    // The profile reloads on both codes before the dialog closes, and the reload writes the stored
    // address back into the edit field.
    getProfileData();
    showResult(done ? ResultKind::Success : ResultKind::Info, tr(kEmailTitle), answer.message,
               [this, done] {
                   // Only a successful change empties the field; after a refusal the field keeps
                   // whatever the reload put there.
                   if (done)
                       setEmailText(QString());
               });
}

// --- PIN ---

void ProfileState::updatePin()
{
    // The PINs are compared untrimmed here, unlike in the login screen's reset dialog.
    if (m_pinText.isEmpty() || m_confirmPinText.isEmpty() || m_pinText != m_confirmPinText) {
        showSnackbar(tr("Provide two non-empty & matching PINs"));
        return;
    }
    setPinButtonLabel(tr(kUpdatingPin));
    Endpoints::send(Endpoints::updatePin(m_userPhone, m_pinText), this,
                    [this](const Result<CommandAnswer> &result) { pinAnswered(result); });
}

void ProfileState::pinAnswered(const Result<CommandAnswer> &result)
{
    setPinButtonLabel(tr(kUpdatePin));
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::Dialog, tr(kPinTitle));
        return;
    }
    const CommandAnswer &answer = result.value();
    if (answer.code != 1 && answer.code != 0) {
        reportFailure(Failure::badBody(QStringLiteral("updatepassword.php"),
                                       QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Dialog, tr(kPinTitle));
        return;
    }
    const bool done = answer.code == 1;
    // Unlike the e-mail update, the reload waits for the success dialog's callback. A refused
    // change reloads nothing and keeps the typed PINs.
    showResult(done ? ResultKind::Success : ResultKind::Info, tr(kPinTitle), answer.message,
               [this, done] {
                   if (!done)
                       return;
                   m_pinText.clear();
                   m_confirmPinText.clear();
                   // One signal covers both cleared PIN fields.
                   emit fieldsChanged();
                   getProfileData();
               });
}
