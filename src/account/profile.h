#pragma once

#include "answers.h"
#include "profiledata.h"
#include "result.h"
#include "screenstate.h"

#include <QList>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// The profile screen's state: the user's account as the service holds it, the picture upload
// with its progress on the button, and the e-mail and PIN changes.
class ProfileState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString userPhone READ userPhone NOTIFY profileChanged)
    Q_PROPERTY(QString fname READ fname NOTIFY profileChanged)
    Q_PROPERTY(QString lname READ lname NOTIFY profileChanged)
    Q_PROPERTY(QString title READ title NOTIFY profileChanged)
    Q_PROPERTY(QString phone READ phone NOTIFY profileChanged)
    Q_PROPERTY(QString email READ email NOTIFY profileChanged)
    Q_PROPERTY(QString imageName READ imageName NOTIFY profileChanged)
    // The picture on the service (the bundled blank picture before the first answer); the
    // view shows the blank one when it cannot be loaded.
    Q_PROPERTY(QUrl pictureUrl READ pictureUrl NOTIFY profileChanged)

    Q_PROPERTY(bool editMode READ editMode WRITE setEditMode NOTIFY editModeChanged)
    Q_PROPERTY(QString imageButtonLabel READ imageButtonLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString emailButtonLabel READ emailButtonLabel NOTIFY labelsChanged)
    Q_PROPERTY(QString pinButtonLabel READ pinButtonLabel NOTIFY labelsChanged)

    Q_PROPERTY(QString emailText READ emailText WRITE setEmailText NOTIFY fieldsChanged)
    Q_PROPERTY(QString pinText READ pinText WRITE setPinText NOTIFY fieldsChanged)
    Q_PROPERTY(
        QString confirmPinText READ confirmPinText WRITE setConfirmPinText NOTIFY fieldsChanged)
    Q_PROPERTY(QString selectedImage READ selectedImage NOTIFY selectedImageChanged)

public:
    explicit ProfileState(QObject *parent = nullptr);

    [[nodiscard]] QString userPhone() const { return m_userPhone; }
    [[nodiscard]] QString fname() const { return m_fname; }
    [[nodiscard]] QString lname() const { return m_lname; }
    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString phone() const { return m_phone; }
    [[nodiscard]] QString email() const { return m_email; }
    [[nodiscard]] QString imageName() const { return m_imageName; }
    [[nodiscard]] QUrl pictureUrl() const;

    [[nodiscard]] bool editMode() const { return m_editMode; }
    void setEditMode(bool on);
    [[nodiscard]] QString imageButtonLabel() const { return m_imageButtonLabel; }
    [[nodiscard]] QString emailButtonLabel() const { return m_emailButtonLabel; }
    [[nodiscard]] QString pinButtonLabel() const { return m_pinButtonLabel; }

    [[nodiscard]] QString emailText() const { return m_emailText; }
    void setEmailText(const QString &text);
    [[nodiscard]] QString pinText() const { return m_pinText; }
    void setPinText(const QString &text);
    [[nodiscard]] QString confirmPinText() const { return m_confirmPinText; }
    void setConfirmPinText(const QString &text);
    [[nodiscard]] QString selectedImage() const { return m_selectedImage; }

    // The pen button.
    Q_INVOKABLE void toggleEditMode();
    // Loads the profile again (the retry of a failed first load).
    Q_INVOKABLE void reload() { getProfileData(); }
    // The picker returned a picture (a local file URL or path): remember it and send it.
    Q_INVOKABLE void imagePicked(const QUrl &file);
    // The e-mail and PIN buttons.
    Q_INVOKABLE void updateEmail();
    Q_INVOKABLE void updatePin();

signals:
    void profileChanged();
    void editModeChanged();
    void labelsChanged();
    void fieldsChanged();
    void selectedImageChanged();

private:
    // The user's phone, then the profile.
    void begin() override;
    void getProfileData();
    void profileLoaded(const Result<QList<ProfileData>> &result);
    void uploadImage();
    void uploadProgress(qint64 sent, qint64 total);
    void uploadAnswered(const Result<StatusAnswer> &result);
    void emailAnswered(const Result<CommandAnswer> &result);
    void pinAnswered(const Result<CommandAnswer> &result);
    void setImageButtonLabel(const QString &label);
    void setEmailButtonLabel(const QString &label);
    void setPinButtonLabel(const QString &label);
    void assign(QString &field, const QString &text);

    QString m_userPhone;
    QString m_fname;
    QString m_lname;
    QString m_title;
    QString m_phone;
    QString m_email;
    QString m_imageName;
    bool m_loaded = false;
    bool m_editMode = false;
    QString m_imageButtonLabel;
    QString m_emailButtonLabel;
    QString m_pinButtonLabel;
    QString m_emailText;
    QString m_pinText;
    QString m_confirmPinText;
    QString m_selectedImage;
};
