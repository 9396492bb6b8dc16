#include "login.h"

#include "commandfailure.h"
#include "endpoints.h"
#include "prefkeys.h"
#include "prefs.h"
#include "pushmessaging.h"
#include "validation.h"

namespace {

// The PIN-reset mode lives as long as the process: reopening the dialog, or the screen,
// shows the mode chosen last.
LoginSignUpScreenState::ResetOption g_resetOption = LoginSignUpScreenState::ResetOption::Otp;

const QString kLoginTitle = QStringLiteral("Login");
const QString kRegistrationTitle = QStringLiteral("Registration");
const QString kResetTitle = QStringLiteral("Password Reset");

// Login answer codes the screen tells apart.
constexpr int kLoggedIn = 1;
constexpr int kRefusedClear = 5;       // shown with an error icon, then the fields are emptied
constexpr int kRefusedClearAfter = 10; // the fields are emptied once the dialog is closed

ScreenState::ResultKind doneOrRefused(int code)
{
    return code == 1 ? ScreenState::ResultKind::Success : ScreenState::ResultKind::Info;
}

} // namespace

LoginSignUpScreenState::LoginSignUpScreenState(QObject *parent) : ScreenState(parent)
{
    PushMessaging *push = PushMessaging::instance();
    connect(push, &PushMessaging::tokenReceived, this, &LoginSignUpScreenState::onTokenReceived);
    push->requestToken();
    getIsRemember();
}

void LoginSignUpScreenState::assign(QString &field, const QString &text)
{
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
    return g_resetOption;
}

void LoginSignUpScreenState::setResetOption(ResetOption option)
{
    if (g_resetOption == option)
        return;
    g_resetOption = option;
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
    if (m_key != token) {
        m_key = token;
        emit keyChanged();
    }
    getIsRemember();
}

void LoginSignUpScreenState::getIsRemember()
{
    const Prefs prefs;
    setRememberPhone(prefs.getBooleanValuesSF(PrefKeys::isRemember));
    if (m_rememberPhone)
        setPhoneNumber(prefs.getStringValuesSF(PrefKeys::phone).value_or(QString()));
}

void LoginSignUpScreenState::clearFields()
{
    for (QString *field :
         {&m_firstName, &m_secondName, &m_email, &m_phoneNumber, &m_pin, &m_confirmPin, &m_memberId,
          &m_resetAccount, &m_otp, &m_newPin, &m_confirmNewPin})
        field->clear();
    emit fieldsChanged();
}

void LoginSignUpScreenState::clearPhoneAndPin()
{
    m_phoneNumber.clear();
    m_pin.clear();
    emit fieldsChanged();
}

// --- Login ---

void LoginSignUpScreenState::login()
{
    // Not trimmed: a PIN of blanks is a PIN the service may judge.
    if (m_phoneNumber.isEmpty()) {
        showSnackbar(QStringLiteral("Provide Phone number"));
        return;
    }
    if (m_pin.isEmpty()) {
        showSnackbar(QStringLiteral("Provide PIN"));
        return;
    }
    signIn();
}

void LoginSignUpScreenState::signIn()
{
    showLoading(QStringLiteral("Please wait as we authenticate you"),
                QStringLiteral("Authentication"));
    Endpoints::send(Endpoints::login(m_phoneNumber, m_pin, m_key), this,
                    [this](const Result<LoginAnswer> &result) { loginAnswered(result); });
}

void LoginSignUpScreenState::loginAnswered(const Result<LoginAnswer> &result)
{
    hideLoading();
    if (!result.ok()) {
        const Failure &failure = result.failure();
        if (failure.kind == Failure::Kind::HttpStatus)
            showResult(ResultKind::Error, kLoginTitle,
                       CommandFailure::errorCodeText(failure.httpStatus));
        else
            showSnackbar(CommandFailure::noAnswerText(failure));
        return;
    }
    const LoginAnswer &answer = result.value();
    if (!answer.code)
        return;
    switch (*answer.code) {
    case kLoggedIn: {
        Prefs prefs;
        prefs.addBooleanToSF(PrefKeys::isRemember, m_rememberPhone);
        clearPhoneAndPin();
        const UserDetails &details = *answer.user; // the reader guarantees it with code 1
        const LoggedInUser user{details.fname, details.lname, details.phone, details.image};
        if (prefs.saveLoggedUser(user))
            emit openGroups();
        return;
    }
    case kRefusedClear:
        showResult(ResultKind::Error, kLoginTitle, answer.message, [this] { clearPhoneAndPin(); });
        return;
    case kRefusedClearAfter:
        showResult(ResultKind::Info, kLoginTitle, answer.message, [this] { clearPhoneAndPin(); });
        return;
    default:
        showResult(ResultKind::Info, kLoginTitle, answer.message);
        return;
    }
}

// --- Sign-up ---

void LoginSignUpScreenState::signUP()
{
    QString problem;
    if (m_firstName.isEmpty())
        problem = QStringLiteral("Provide First Name");
    else if (m_secondName.isEmpty())
        problem = QStringLiteral("Provide Second Name");
    else if (!Validation::isEmail(m_email))
        problem = QStringLiteral("Provide a valid email");
    else if (!Validation::validateMobile(m_phoneNumber))
        problem = QStringLiteral("Provide a valid phone");
    else if (m_pin.isEmpty() || m_confirmPin.isEmpty() || m_pin != m_confirmPin)
        problem = QStringLiteral("Provide two non-empty & matching PINs");
    if (!problem.isEmpty()) {
        showSnackbar(problem);
        return;
    }
    signUp();
}

void LoginSignUpScreenState::signUp()
{
    showLoading(QStringLiteral("Please wait as we register you"), kRegistrationTitle);
    Endpoints::send(Endpoints::createAccount(m_firstName, m_secondName, m_phoneNumber, m_email,
                                             m_pin, m_key, m_memberId),
                    this, [this](const Result<CommandAnswer> &result) { signUpAnswered(result); });
}

void LoginSignUpScreenState::signUpAnswered(const Result<CommandAnswer> &result)
{
    hideLoading();
    if (!result.ok()) {
        const Failure &failure = result.failure();
        if (failure.kind == Failure::Kind::HttpStatus)
            showResult(ResultKind::Error, kRegistrationTitle,
                       CommandFailure::errorCodeText(failure.httpStatus));
        else
            showSnackbar(CommandFailure::noAnswerText(failure));
        return;
    }
    // Whatever the code, the service's message is the outcome of the registration.
    const CommandAnswer &answer = result.value();
    showResult(doneOrRefused(answer.code.value_or(0)), kRegistrationTitle, answer.message,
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
    if (g_resetOption == ResetOption::Otp) {
        if (m_resetAccount.isEmpty()) {
            showSnackbar(QStringLiteral("Provide a valid Email address or Phone number"));
            return;
        }
        showLoading(QStringLiteral("Please wait as we send OTP to email .."),
                    QStringLiteral("Requesting.."));
    } else {
        if (m_newPin.isEmpty() || m_otp.isEmpty() || m_confirmNewPin.isEmpty() ||
            m_newPin.trimmed() != m_confirmNewPin.trimmed()) {
            showSnackbar(QStringLiteral("OTP, New PIN and Confirm PIN cannot be empty. In "
                                        "addition, New PIN and Confirm PIN must match."));
            return;
        }
        showLoading(QStringLiteral("Please wait as we reset your PIN..."),
                    QStringLiteral("Resetting..."));
    }
    resetPassword();
}

void LoginSignUpScreenState::resetPassword()
{
    const bool reset = g_resetOption == ResetOption::Reset;
    Endpoints::send(Endpoints::passwordRecover(QString::number(static_cast<int>(g_resetOption)),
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
        if (result.failure().kind != Failure::Kind::HttpStatus)
            showSnackbar(CommandFailure::noAnswerText(result.failure()));
        return;
    }
    const CommandAnswer &answer = result.value();
    if (answer.code != 1 && answer.code != 0)
        return;
    showResult(doneOrRefused(*answer.code), kResetTitle, answer.message, [this] {
        clearFields();
        setResetDialogOpen(false);
    });
}
