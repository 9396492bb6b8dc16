#pragma once

#include "answers.h"
#include "result.h"
#include "screenstate.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

// The login screen's state: login, sign-up and the PIN-reset dialog on one card. The view
// binds its eleven text fields two-way to the text properties below and forwards taps to the
// invokables; every check, what is sent and what follows an answer live here.
class LoginSignUpScreenState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY fieldsChanged)
    Q_PROPERTY(QString secondName READ secondName WRITE setSecondName NOTIFY fieldsChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY fieldsChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY fieldsChanged)
    Q_PROPERTY(QString pin READ pin WRITE setPin NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmPin READ confirmPin WRITE setConfirmPin NOTIFY fieldsChanged)
    Q_PROPERTY(QString memberId READ memberId WRITE setMemberId NOTIFY fieldsChanged)
    Q_PROPERTY(QString resetAccount READ resetAccount WRITE setResetAccount NOTIFY fieldsChanged)
    Q_PROPERTY(QString otp READ otp WRITE setOtp NOTIFY fieldsChanged)
    Q_PROPERTY(QString newPin READ newPin WRITE setNewPin NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmNewPin READ confirmNewPin WRITE setConfirmNewPin NOTIFY fieldsChanged)

    Q_PROPERTY(bool signUpMode READ signUpMode WRITE setSignUpMode NOTIFY signUpModeChanged)
    Q_PROPERTY(
        bool rememberPhone READ rememberPhone WRITE setRememberPhone NOTIFY rememberPhoneChanged)
    Q_PROPERTY(QString key READ key NOTIFY keyChanged)
    Q_PROPERTY(
        ResetOption resetOption READ resetOption WRITE setResetOption NOTIFY resetOptionChanged)
    Q_PROPERTY(bool resetDialogOpen READ resetDialogOpen NOTIFY resetDialogOpenChanged)

public:
    // The two modes of the PIN-reset dialog; the index travels as "resetOption".
    enum class ResetOption { Otp = 0, Reset = 1 };
    Q_ENUM(ResetOption)

    explicit LoginSignUpScreenState(QObject *parent = nullptr);

    [[nodiscard]] QString firstName() const { return m_firstName; }
    [[nodiscard]] QString secondName() const { return m_secondName; }
    [[nodiscard]] QString email() const { return m_email; }
    [[nodiscard]] QString phoneNumber() const { return m_phoneNumber; }
    [[nodiscard]] QString pin() const { return m_pin; }
    [[nodiscard]] QString confirmPin() const { return m_confirmPin; }
    [[nodiscard]] QString memberId() const { return m_memberId; }
    [[nodiscard]] QString resetAccount() const { return m_resetAccount; }
    [[nodiscard]] QString otp() const { return m_otp; }
    [[nodiscard]] QString newPin() const { return m_newPin; }
    [[nodiscard]] QString confirmNewPin() const { return m_confirmNewPin; }
    void setFirstName(const QString &text) { assign(m_firstName, text); }
    void setSecondName(const QString &text) { assign(m_secondName, text); }
    void setEmail(const QString &text) { assign(m_email, text); }
    void setPhoneNumber(const QString &text) { assign(m_phoneNumber, text); }
    void setPin(const QString &text) { assign(m_pin, text); }
    void setConfirmPin(const QString &text) { assign(m_confirmPin, text); }
    void setMemberId(const QString &text) { assign(m_memberId, text); }
    void setResetAccount(const QString &text) { assign(m_resetAccount, text); }
    void setOtp(const QString &text) { assign(m_otp, text); }
    void setNewPin(const QString &text) { assign(m_newPin, text); }
    void setConfirmNewPin(const QString &text) { assign(m_confirmNewPin, text); }

    [[nodiscard]] bool signUpMode() const { return m_signUpMode; }
    void setSignUpMode(bool signUp);
    [[nodiscard]] bool rememberPhone() const { return m_rememberPhone; }
    void setRememberPhone(bool remember);
    [[nodiscard]] QString key() const { return m_key; }
    // Carried by the session: the mode chosen last is shown next time.
    [[nodiscard]] ResetOption resetOption() const;
    void setResetOption(ResetOption option);
    [[nodiscard]] bool resetDialogOpen() const { return m_resetDialogOpen; }

    // The "Login" button: checks the phone and PIN, then signs in.
    Q_INVOKABLE void login();
    // The "Signup" button: checks the form in order, then registers.
    Q_INVOKABLE void submitSignUp();
    // "Reset PIN" opens the dialog; "Cancel" closes it.
    Q_INVOKABLE void resetPasswordPop();
    Q_INVOKABLE void cancelResetPassword();
    // The dialog's "Request" (otp mode) or "Reset" (reset mode) button.
    Q_INVOKABLE void resetPasswordSubmit();
    // Empties all eleven fields.
    Q_INVOKABLE void clearFields();

signals:
    void fieldsChanged();
    void signUpModeChanged();
    void rememberPhoneChanged();
    void keyChanged();
    void resetOptionChanged();
    void resetDialogOpenChanged();

private:
    // Asks for the push token and fills the phone field when the user chose to be remembered.
    void begin() override;
    // Reads "isRemember" and, when set, puts the stored phone into the phone field.
    void getIsRemember();
    void assign(QString &field, const QString &text);
    void setResetDialogOpen(bool open);
    void onTokenReceived(const QString &token);
    // The service ended the session of the user logged in here: the way back ends on this form.
    void onSessionEnded();
    void signIn();
    void registerUser();
    void resetPassword();
    void loginAnswered(const Result<LoginAnswer> &result);
    void signUpAnswered(const Result<CommandAnswer> &result);
    void resetAnswered(const Result<CommandAnswer> &result);
    void clearPhoneAndPin();

    QString m_firstName;
    QString m_secondName;
    QString m_email;
    QString m_phoneNumber;
    QString m_pin;
    QString m_confirmPin;
    QString m_memberId;
    QString m_resetAccount;
    QString m_otp;
    QString m_newPin;
    QString m_confirmNewPin;
    bool m_signUpMode = false;
    bool m_rememberPhone = false;
    bool m_resetDialogOpen = false;
    QString m_key;
};
