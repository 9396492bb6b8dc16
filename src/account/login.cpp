/*
 * Drives the login card. The view writes the fields through setters built on assign. Taps call
 * login, submitSignUp or resetPasswordSubmit, and each checks its fields, shows a loading state
 * and sends one Endpoints request. Each answer comes back to a matching answered method, which
 * hides the loading state and turns the answer code into a result dialog or a snackbar. begin must
 * run first: it subscribes to the push token and to session end, and the token kept in m_key
 * travels with login and sign-up. The session holds the remembered phone, the device options and
 * the reset mode.
 */
#include "login.h"

#include "endpoints.h"
#include "navigator.h"
#include "pushmessaging.h"
#include "session.h"
#include "validation.h"

namespace {

Session &session()
{
    return Session::instance();
}

const char *const kLoginTitle = QT_TRANSLATE_NOOP("LoginSignUpScreenState", "Login");
const char *const kRegistrationTitle = QT_TRANSLATE_NOOP("LoginSignUpScreenState", "Registration");
const char *const kResetTitle = QT_TRANSLATE_NOOP("LoginSignUpScreenState", "Password Reset");

// Login answer codes the screen tells apart.
constexpr int kLoggedIn = 1;
constexpr int kRefusedClear = 5;       // shown with an error icon, then the fields are emptied
constexpr int kRefusedClearAfter = 10; // the fields are emptied once the dialog is closed

// Only code 1 counts as success. Any other code, including the 0 that signUpAnswered uses for a
// missing code, is shown as information rather than as an error.
ScreenState::ResultKind doneOrRefused(int code)
{
    return code == 1 ? ScreenState::ResultKind::Success : ScreenState::ResultKind::Info;
}

} // namespace

LoginSignUpScreenState::LoginSignUpScreenState(QObject *parent) : ScreenState(parent) {}

void LoginSignUpScreenState::begin()
{
    // The token may arrive after begin. onTokenReceived stores it and reads the remember choice
    // again, so a later token still refills the phone.
    PushMessaging *push = PushMessaging::instance();
    connect(push, &PushMessaging::tokenReceived, this, &LoginSignUpScreenState::onTokenReceived);
    connect(&Navigator::instance(), &Navigator::sessionEnded, this,
            &LoginSignUpScreenState::onSessionEnded);
    push->requestToken();
    // Runs now as well, so a remembered phone fills the field before any token arrives.
    getIsRemember();
}

void LoginSignUpScreenState::onSessionEnded()
{
    // Back on the login form, with the phone of the user whose session ended: only the PIN is
    // asked again. No PIN of any field outlives the session.
    setResetDialogOpen(false);
    // Leaves sign-up mode so that the login form is what shows.
    setSignUpMode(false);
    for (QString *field : {&m_pin, &m_confirmPin, &m_otp, &m_newPin, &m_confirmNewPin})
        field->clear();
    // The phone comes from the session whatever the remember option says, so after a session ends
    // it is always refilled.
    m_phoneNumber = session().phone();
    emit fieldsChanged();
    // The SessionEnded failure with status 401 is turned into the snackbar text by the shared
    // failure policy.
    showSnackbar(
        failureText(Failure{Failure::Kind::SessionEnded, 401, {}, {}}, FailurePolicy::Snackbar));
}

void LoginSignUpScreenState::assign(QString &field, const QString &text)
{
    // Equal text emits nothing, so a two-way binding that writes back the same value does not
    // start a loop of signals.
    if (field == text)
        return;
    field = text;
    emit fieldsChanged();
}

void LoginSignUpScreenState::setSignUpMode(bool signUp)
{
    if (m_signUpMode == signUp)
        return;
    m_signUpMode = signUp;
    emit signUpModeChanged();
}

void LoginSignUpScreenState::setRememberPhone(bool remember)
{
    if (m_rememberPhone == remember)
        return;
    m_rememberPhone = remember;
    emit rememberPhoneChanged();
}

LoginSignUpScreenState::ResetOption LoginSignUpScreenState::resetOption() const
{
    // Only a stored mode of 1 means Reset. Any other value, an unset one included, shows the OTP
    // mode.
    return session().carried().pinResetMode == 1 ? ResetOption::Reset : ResetOption::Otp;
}

void LoginSignUpScreenState::setResetOption(ResetOption option)
{
    if (resetOption() == option)
        return;
    // The enum's index is stored as the session's int, Otp as 0 and Reset as 1, matching how
    // resetOption reads it back.
    session().carried().pinResetMode = static_cast<int>(option);
    emit resetOptionChanged();
}

void LoginSignUpScreenState::setResetDialogOpen(bool open)
{
    if (m_resetDialogOpen == open)
        return;
    m_resetDialogOpen = open;
    emit resetDialogOpenChanged();
}

void LoginSignUpScreenState::onTokenReceived(const QString &token)
{
    // keyChanged fires only for a new token, but the remember check runs on every token.
    if (m_key != token) {
        m_key = token;
        emit keyChanged();
    }
    getIsRemember();
}

void LoginSignUpScreenState::getIsRemember()
{
    // The device option is read fresh each time, so the choice saved at the last successful login
    // applies.
    setRememberPhone(session().deviceOption(Session::DeviceOption::RememberPhone));
    // When the phone is not remembered, the phone field is left as it is.
    if (m_rememberPhone)
        setPhoneNumber(session().phone());
}

void LoginSignUpScreenState::clearFields()
{
    // All eleven fields are cleared, so the next registration or reset starts from empty fields.
    for (QString *field :
         {&m_firstName, &m_secondName, &m_email, &m_phoneNumber, &m_pin, &m_confirmPin, &m_memberId,
          &m_resetAccount, &m_otp, &m_newPin, &m_confirmNewPin})
        field->clear();
    emit fieldsChanged();
}

void LoginSignUpScreenState::clearPhoneAndPin()
{
    // Names, e-mail and the reset fields are left untouched.
    m_phoneNumber.clear();
    m_pin.clear();
    emit fieldsChanged();
}

// --- Login ---

void LoginSignUpScreenState::login()
{
    // Not trimmed: a PIN of blanks is a PIN the service may judge.
    if (m_phoneNumber.isEmpty()) {
        // The checks stop at the first empty field, so only one snackbar shows.
        showSnackbar(tr("Provide Phone number"));
        return;
    }
    if (m_pin.isEmpty()) {
        showSnackbar(tr("Provide PIN"));
        return;
    }
    signIn();
}

void LoginSignUpScreenState::signIn()
{
    showLoading(tr("Please wait as we authenticate you"), tr("Authentication"));
    // m_key is still empty if no push token has arrived yet, and it is sent that way.
    Endpoints::send(Endpoints::login(m_phoneNumber, m_pin, m_key), this,
                    [this](const Result<LoginAnswer> &result) { loginAnswered(result); });
}

void LoginSignUpScreenState::loginAnswered(const Result<LoginAnswer> &result)
{
    hideLoading();
    // The loading state is hidden first, so it goes away in every outcome.
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::StatusDialog, tr(kLoginTitle));
        return;
    }
    const LoginAnswer &answer = result.value();
    // An answer without a code shows nothing at all, and the loading state is already gone.
    if (!answer.code)
        return;
    switch (*answer.code) {
    case kLoggedIn: {
        // The remember choice is saved only on a successful login.
        session().setDeviceOption(Session::DeviceOption::RememberPhone, m_rememberPhone);
        clearPhoneAndPin();
        const UserDetails &details = *answer.user; // the reader guarantees it with code 1
        const LoggedInUser user{details.fname, details.lname, details.phone, details.image};
        // The groups screen opens only when Session::logIn accepts the user and token. Otherwise
        // the card stays, with phone and PIN already cleared.
        if (session().logIn(user, answer.token))
            Navigator::instance().openGroups();
        return;
    }
    case kRefusedClear:
        // Codes 5 and 10 differ here only in the icon. Both clear the phone and PIN through the
        // callback passed with the result.
        showResult(ResultKind::Error, tr(kLoginTitle), answer.message,
                   [this] { clearPhoneAndPin(); });
        return;
    case kRefusedClearAfter:
        showResult(ResultKind::Info, tr(kLoginTitle), answer.message,
                   [this] { clearPhoneAndPin(); });
        return;
    default:
        // Any other code shows the service's message and keeps the fields, so the user can correct
        // them.
        showResult(ResultKind::Info, tr(kLoginTitle), answer.message);
        return;
    }
}

// --- Sign-up ---

void LoginSignUpScreenState::submitSignUp()
{
    // The checks run in form order and only the first problem is shown. For example, an empty
    // first name together with a bad e-mail reports only "Provide First Name".
    QString problem;
    if (m_firstName.isEmpty())
        problem = tr("Provide First Name");
    else if (m_secondName.isEmpty())
        problem = tr("Provide Second Name");
    else if (!Validation::isEmail(m_email))
        problem = tr("Provide a valid email");
    else if (!Validation::validateMobile(m_phoneNumber))
        problem = tr("Provide a valid phone");
    else if (m_pin.isEmpty() || m_confirmPin.isEmpty() || m_pin != m_confirmPin)
        problem = tr("Provide two non-empty & matching PINs");
    if (!problem.isEmpty()) {
        showSnackbar(problem);
        return;
    }
    registerUser();
}

void LoginSignUpScreenState::registerUser()
{
    showLoading(tr("Please wait as we register you"), tr(kRegistrationTitle));
    // memberId is sent as it stands, even when empty, since no check covers it.
    Endpoints::send(Endpoints::createAccount(m_firstName, m_secondName, m_phoneNumber, m_email,
                                             m_pin, m_key, m_memberId),
                    this, [this](const Result<CommandAnswer> &result) { signUpAnswered(result); });
}

void LoginSignUpScreenState::signUpAnswered(const Result<CommandAnswer> &result)
{
    hideLoading();
    if (!result.ok()) {
        reportFailure(result.failure(), FailurePolicy::StatusDialog, tr(kRegistrationTitle));
        return;
    }
    // Whatever the code, the service's message is the outcome of the registration.
    const CommandAnswer &answer = result.value();
    // A missing code counts as 0 and so shows as information. The callback clears every field
    // whether registration succeeded or not.
    showResult(doneOrRefused(answer.code.value_or(0)), tr(kRegistrationTitle), answer.message,
               [this] { clearFields(); });
}

// --- PIN reset ---

void LoginSignUpScreenState::resetPasswordPop()
{
    setResetDialogOpen(true);
}

void LoginSignUpScreenState::cancelResetPassword()
{
    setResetDialogOpen(false);
}

void LoginSignUpScreenState::resetPasswordSubmit()
{
    // OTP mode needs only the account. Reset mode needs the OTP and both new PINs.
    if (resetOption() == ResetOption::Otp) {
        if (m_resetAccount.isEmpty()) {
            showSnackbar(tr("Provide a valid Email address or Phone number"));
            return;
        }
        showLoading(tr("Please wait as we send OTP to email .."), tr("Requesting.."));
    } else {
        // The PINs are compared trimmed, matching the trimmed values resetPassword sends, so "1234
        // " and "1234" count as equal.
        if (m_newPin.isEmpty() || m_otp.isEmpty() || m_confirmNewPin.isEmpty() ||
            m_newPin.trimmed() != m_confirmNewPin.trimmed()) {
            showSnackbar(tr("OTP, New PIN and Confirm PIN cannot be empty. In "
                            "addition, New PIN and Confirm PIN must match."));
            return;
        }
        showLoading(tr("Please wait as we reset your PIN..."), tr("Resetting..."));
    }
    resetPassword();
}

void LoginSignUpScreenState::resetPassword()
{
    const bool reset = resetOption() == ResetOption::Reset;
    // The mode index travels as the text "0" or "1". In OTP mode the OTP and new PIN go out empty.
    Endpoints::send(Endpoints::passwordRecover(QString::number(static_cast<int>(resetOption())),
                                               m_resetAccount.trimmed(),
                                               reset ? m_otp.trimmed() : QString(),
                                               reset ? m_newPin.trimmed() : QString()),
                    this, [this](const Result<CommandAnswer> &result) { resetAnswered(result); });
}

void LoginSignUpScreenState::resetAnswered(const Result<CommandAnswer> &result)
{
    hideLoading();
    if (!result.ok()) {
        // Another status leaves the dialog open for another try without a word; no answer at
        // all is said, so the user knows the request did not go through.
        reportFailure(result.failure(), FailurePolicy::QuietStatus);
        return;
    }
    const CommandAnswer &answer = result.value();
    // Any code other than 0 or 1, or no code at all, leaves the dialog open with nothing shown.
    if (answer.code != 1 && answer.code != 0)
        return;
    // On either code the fields clear and the dialog closes through the callback, so after a
    // refused reset everything must be typed again.
    showResult(doneOrRefused(*answer.code), tr(kResetTitle), answer.message, [this] {
        clearFields();
        setResetDialogOpen(false);
    });
}
