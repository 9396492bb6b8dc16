#pragma once

#include "activity.h"
#include "answers.h"
#include "dashboarddata.h"
#include "group.h"
#include "member.h"
#include "personaldashboarddata.h"
#include "profiledata.h"
#include "reportmodel.h"
#include "transaction.h"
#include "webservice.h"
#include "wire.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <optional>
#include <type_traits>

// The endpoint catalogue: every call the client makes to the web service, as data.
//
// A Call is the wire form (method, path, ordered query, ordered form fields or the multipart
// upload). A Request<A> pairs a Call with the reader of its answer: a command's answer reader,
// or for a list the record's listFromJson. Screens send requests, lists and commands alike:
//
//   Endpoints::send(Endpoints::login(phone, pin, key), this, [this](Result<LoginAnswer> r) {
//       if (!r.ok()) { ...r.failure().kind / .httpStatus... }
//   });
//   Endpoints::send(Endpoints::getGroups(phone), this, [this](Result<QList<Group>> groups) {...});
//
// send() always calls back once (unless `this` is gone): status 200 with a readable body gives
// the answer; anything else gives a Failure (HttpStatus for another status, BadBody for a body
// of the wrong shape, Network/Tls/Timeout/TooLarge/InsecureRedirect from the transport).
//
// The report document is fetched with Webservice::download(Endpoints::report(...).url(), ...).
namespace Endpoints {

enum class Method { Get, Post };

struct Call
{
    Method method = Method::Get;
    QString path;                             // relative to the base address, e.g. "login.php"
    Wire::Fields query;                       // in the URL, in this order
    Wire::Fields form;                        // a form-encoded body, in this order
    std::optional<Webservice::Upload> upload; // instead of form: a multipart body

    // path, or path?query with every value percent-encoded.
    [[nodiscard]] QString target() const;
    // The base address followed by target().
    [[nodiscard]] QUrl url() const;
};

template <typename A> using Reader = std::function<Result<A>(const HttpAnswer &)>;

template <typename A> struct Request
{
    Call call;
    Reader<A> read;
};

// Sends any call; the answer is raw (any status). progress reports bytes sent for uploads.
void sendCall(const Call &call, QObject *context, Webservice::Done<HttpAnswer> done,
              Webservice::Progress progress = {});

template <typename A>
void send(const Request<A> &request, QObject *context,
          std::type_identity_t<Webservice::Done<A>> done, Webservice::Progress progress = {})
{
    sendCall(
        request.call, context,
        [read = request.read, done = std::move(done)](Result<HttpAnswer> answer) {
            Result<HttpAnswer> checked = Webservice::requireOk(std::move(answer));
            if (!checked.ok())
                done(checked.failure());
            else
                done(read(checked.value()));
        },
        std::move(progress));
}

// --- Account ---
Request<LoginAnswer> login(const QString &phone, const QString &password, const QString &key);
Request<CommandAnswer> createAccount(const QString &fname, const QString &lname,
                                     const QString &phone, const QString &email,
                                     const QString &password, const QString &key,
                                     const QString &memberID);
// resetOption "0" asks for a one-time code (otp and newPin empty), "1" sets the new PIN.
Request<CommandAnswer> passwordRecover(const QString &resetOption, const QString &emailOrPhone,
                                       const QString &otp, const QString &newPin);
// The screens use the first element.
Request<QList<ProfileData>> getProfile(const QString &phone);
Request<CommandAnswer> updatePin(const QString &phone, const QString &pin);
Request<CommandAnswer> updateEmail(const QString &phone, const QString &email);
Request<StatusAnswer> updateImage(const QString &phone, const QString &filePath);

// --- Groups ---
Request<QList<Group>> getGroups(const QString &phone);
Request<QList<Group>> getSpecificGroup(const QString &groupCode);
Request<CommandAnswer> createGroup(const QString &creatorPhone, const QString &groupName,
                                   const QString &groupSize);
Request<CommandAnswer> joinGroup(const QString &phone, const QString &groupCode);
// Its answer is not read; the caller may ignore the callback's outcome.
Request<StatusAnswer> usageStatistics(const QString &groupCode, const QString &userPhone);
// The screens use the first element of the totals lists.
Request<QList<DashBoardData>> dashboard(const QString &groupCode);
Request<QList<PersonalDashBoardData>> personalDashboard(const QString &phone,
                                                        const QString &groupCode);

// --- Members ---
Request<QList<Member>> getMembers(const QString &groupCode);
// The same endpoint read as picker lines (POST with an empty form).
Request<QList<MemberLine>> getMemberLines(const QString &groupCode);
// Who asks is the session's user: the service reads it from the session, never from a field.
Request<CommandAnswer> activateOrDeactivate(const QString &memberPhone, const QString &groupCode,
                                            const QString &active);
Request<CommandAnswer> toOrFromAdmin(const QString &memberPhone, const QString &groupCode,
                                     const QString &role);
Request<CommandAnswer> changeMemberName(const QString &memberPhone, const QString &firstName,
                                        const QString &secondName);

// --- Transactions ---
Request<QStringList> getTransactionCategories(const QString &groupCode);
Request<QStringList> getTransactionCategories(); // without a group
Request<QStringList> getContributionEvents(const QString &groupCode);
Request<QStringList> getUserLoanIds(const QString &phone, const QString &groupCode);

struct NewTransaction
{
    QString forPhone;  // the member the transaction belongs to
    QString userPhone; // the recording user: sent as "createdby" and "othernumber"
    QString amount;
    QString type;
    QString contributionEvent;
    QString description;
    QString code;
    QString loanId;
    QString groupCode;
};
Request<CommandAnswer> createLoanTransaction(const NewTransaction &transaction);
Request<CommandAnswer> submitCodeTransaction(const QString &transactionId,
                                             const QString &mpesaCode);
Request<QList<Transaction>> groupTransactions(const QString &groupCode, const QString &phone);
Request<QList<Transaction>> personalPendingTransactions(const QString &groupCode,
                                                        const QString &phone);
Request<QList<Transaction>> transactionsByCategory(const QString &position,
                                                   const QString &groupCode);
Request<QList<Transaction>> personalTransactionsByCategory(const QString &phone,
                                                           const QString &position,
                                                           const QString &groupCode);
// The service lets a member change only their own waiting transactions; it knows who asks
// from the session.
Request<CommandAnswer> updateTransaction(const QString &amount, const QString &type,
                                         const QString &description, const QString &code,
                                         const QString &tid);
Request<CommandAnswer> deleteTransaction(const QString &tid);
Request<CommandAnswer> approveOrDisapprove(const QString &tid, const QString &status,
                                           const QString &approverPhone);

// --- Administration ---
// Administrators only: the service checks the session's user's role in the group.
Request<CommandAnswer> updateGroupSettings(const QString &groupCode, const QString &settings,
                                           const QString &value);
Request<CommandAnswer> updateInterestRate(const QString &groupCode, const QString &newRate);
Request<StatusAnswer> updateGroupLogo(const QString &groupCode, const QString &filePath);
Request<CommandAnswer> createContributionEvent(const QString &creatorPhone,
                                               const QString &memberLinked,
                                               const QString &description, const QString &title,
                                               const QString &groupCode,
                                               const QString &deactivateDate);
// type: "sms" or "push".
Request<CommandAnswer> adminBroadcast(const QString &phone, const QString &description,
                                      const QString &title, const QString &groupCode,
                                      const QString &type);

// --- Activity and reports ---
Request<QList<Activity>> getActivity(const QString &phone, const QString &groupCode);
Request<CommandAnswer> memberBroadcast(const QString &phone, const QString &description,
                                       const QString &title, const QString &groupCode);
Request<QList<ReportModel>> reportList(const QString &groupCode, const QString &userRole);
Request<EarlyDateAnswer> earlyDate(const QString &groupCode);

struct ReportQuery
{
    QString position;
    QString groupCode;
    QString phone;
    QString title;
    QString description;
    QString useFilter; // "true" / "false"
    QString startDate;
    QString endDate;
    QString selectedMember;
    QString allevents; // "true" / "false"
    QString group;     // "true" / "false"
    QString selEvent;
};
Call report(const ReportQuery &query);

} // namespace Endpoints
