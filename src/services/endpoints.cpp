/*
 * Builds every catalogue entry as a Request: a Call that holds the wire form (method, path,
 * ordered query, ordered form or a multipart upload), paired with the reader that turns a 200
 * answer into a typed result. The helpers in the anonymous namespace build the Call (get, post,
 * multipart) and attach a reader (command, statusOnly, records, textList), so each endpoint
 * function is a single expression. sendCall passes a Call to the matching Webservice function, and
 * send in the header puts requireOk and the reader in front of the caller's callback. Nothing is
 * shared between calls, because each function returns a fresh value.
 */
#include "endpoints.h"

using Wire::Field;
using Wire::Fields;

namespace {

// Every literal passed here in this file is plain ASCII, so reading it as Latin-1 leaves it
// unchanged.
QString s(const char *text)
{
    return QString::fromLatin1(text);
}

// Field lists read like the service's tables: {"name", value}, ...
Field f(const char *name, const QString &value)
{
    // A field's position in its brace list is its position on the wire, because Fields keeps the
    // order it is given.
    return Field{s(name), value};
}

// A GET carries every parameter in the query; form and upload stay empty, so sendCall takes its
// plain get branch.
Endpoints::Call get(const char *path, Fields query)
{
    return Endpoints::Call{Endpoints::Method::Get, s(path), std::move(query), {}, std::nullopt};
}

// Both lists are allowed, and several endpoints below put their parameters in the query and leave
// the form empty.
Endpoints::Call post(const char *path, Fields query, Fields form)
{
    return Endpoints::Call{Endpoints::Method::Post, s(path), std::move(query), std::move(form),
                           std::nullopt};
}

// The method is Post but query and form stay empty: the file goes in a part named "image" and
// texts become the other parts. sendCall tests upload before method, so this never goes out as a
// form post.
Endpoints::Call multipart(const char *path, const QString &filePath, Fields texts)
{
    return Endpoints::Call{Endpoints::Method::Post,
                           s(path),
                           {},
                           {},
                           Webservice::Upload{s("image"), filePath, std::move(texts)}};
}

// Writes are read by readCommand, whose code stays empty unless the service sent a JSON integer.
Endpoints::Request<CommandAnswer> command(Endpoints::Call call)
{
    return {std::move(call), &Answers::readCommand};
}

// readStatus never looks at the body; send has already turned any non-200 status into a Failure
// before this reader runs.
Endpoints::Request<StatusAnswer> statusOnly(Endpoints::Call call)
{
    return {std::move(call), &Answers::readStatus};
}

// A list endpoint read by its record's list reader.
template <typename T> Endpoints::Request<QList<T>> records(Endpoints::Call call)
{
    // utf8() hands the body over unchanged when it is valid UTF-8 and the charset is UTF-8 or
    // unnamed; any other body is decoded and re-encoded first.
    return {std::move(call),
            [](const HttpAnswer &answer) { return T::listFromJson(answer.utf8()); }};
}

Endpoints::Request<QStringList> textList(Endpoints::Call call, const char *key)
{
    // The key becomes a QString once, when the Request is built, and is captured by value, so
    // every answer is read with that same copy.
    return {std::move(call), [key = s(key)](const HttpAnswer &answer) {
                return Answers::readTextList(answer, key);
            }};
}

} // namespace

namespace Endpoints {

QString Call::target() const
{
    // Wire::target gives the bare path when the query is empty, for example
    // "gettransactioncats.php" when called with no group.
    return Wire::target(path, query);
}

QUrl Call::url() const
{
    // Only the query goes into the URL; form fields and upload parts travel in the body.
    return Wire::serviceUrl(target());
}

void sendCall(const Call &call, QObject *context, Webservice::Done<HttpAnswer> done,
              Webservice::Progress progress)
{
    const QUrl address = call.url();
    // The upload must be tested first, since multipart Calls also have Method::Post. Progress is
    // handed on only for uploads and is dropped for the other branches.
    if (call.upload)
        Webservice::upload(address, *call.upload, context, std::move(progress), std::move(done));
    else if (call.method == Method::Post)
        Webservice::postForm(address, call.form, context, std::move(done));
    else
        Webservice::get(address, context, std::move(done));
}

// --- Account ---

Request<LoginAnswer> login(const QString &phone, const QString &password, const QString &key)
{
    // The credentials go in the form body and not the query, so they stay out of the URL.
    return {post("login.php", {}, {f("phone", phone), f("password", password), f("key", key)}),
            &Answers::readLogin};
}

Request<CommandAnswer> createAccount(const QString &fname, const QString &lname,
                                     const QString &phone, const QString &email,
                                     const QString &password, const QString &key,
                                     const QString &memberID)
{
    return command(post("create_account.php", {},
                        {f("fname", fname), f("lname", lname), f("phone", phone), f("email", email),
                         f("password", password), f("key", key), f("memberID", memberID)}));
}

Request<CommandAnswer> passwordRecover(const QString &resetOption, const QString &emailOrPhone,
                                       const QString &otp, const QString &newPin)
{
    // The value of emailOrPhone goes under the field name "emailORPassword", as that name stands.
    return command(post("passwordrecover.php", {},
                        {f("resetOption", resetOption), f("emailORPassword", emailOrPhone),
                         f("OTP", otp), f("newPIN", newPin)}));
}

Request<QList<ProfileData>> getProfile(const QString &phone)
{
    return records<ProfileData>(get("getprofile.php", {f("phone", phone)}));
}

Request<CommandAnswer> updatePin(const QString &phone, const QString &pin)
{
    // updatepassword.php also serves changeMemberName; the "category" field picks the action, here
    // "password" with the PIN sent as "password".
    return command(post("updatepassword.php", {},
                        {f("phone", phone), f("password", pin), f("category", s("password"))}));
}

Request<CommandAnswer> updateEmail(const QString &phone, const QString &email)
{
    return command(post("updateEmail.php", {}, {f("phone", phone), f("email", email)}));
}

Request<StatusAnswer> updateImage(const QString &phone, const QString &filePath)
{
    // The phone number travels as a text part beside the image part, and only the 200 status
    // counts as success.
    return statusOnly(multipart("updateimage.php", filePath, {f("phone", phone)}));
}

// --- Groups ---

Request<QList<Group>> getGroups(const QString &phone)
{
    return records<Group>(get("getgroups.php", {f("phone", phone)}));
}

Request<QList<Group>> getSpecificGroup(const QString &groupCode)
{
    return records<Group>(get("getspecificgroup.php", {f("groupCode", groupCode)}));
}

Request<CommandAnswer> createGroup(const QString &creatorPhone, const QString &groupName,
                                   const QString &groupSize)
{
    // The creator's phone is sent as "groupCreator", and groupSize is sent as the text it was
    // given.
    return command(post(
        "creategroup.php", {},
        {f("groupCreator", creatorPhone), f("groupName", groupName), f("groupSize", groupSize)}));
}

Request<CommandAnswer> joinGroup(const QString &phone, const QString &groupCode)
{
    return command(post("joingroup.php", {}, {f("phone", phone), f("groupCode", groupCode)}));
}

Request<StatusAnswer> usageStatistics(const QString &groupCode, const QString &userPhone)
{
    // Its only possible failures are a non-200 status or a transport failure, because the body is
    // never read.
    return statusOnly(
        post("usageStatistics.php", {}, {f("groupCode", groupCode), f("userPhone", userPhone)}));
}

Request<QList<DashBoardData>> dashboard(const QString &groupCode)
{
    return records<DashBoardData>(get("dashboard.php", {f("groupCode", groupCode)}));
}

Request<QList<PersonalDashBoardData>> personalDashboard(const QString &phone,
                                                        const QString &groupCode)
{
    return records<PersonalDashBoardData>(
        get("personal_dashboard.php", {f("phone", phone), f("groupCode", groupCode)}));
}

// --- Members ---

Request<QList<Member>> getMembers(const QString &groupCode)
{
    return records<Member>(get("getmembers.php", {f("groupCode", groupCode)}));
}

Request<QList<MemberLine>> getMemberLines(const QString &groupCode)
{
    // This hits the same path as getMembers, but as a POST with groupCode in the query and an
    // empty form, and reads the answer as MemberLine values instead of Member::listFromJson.
    return {post("getmembers.php", {f("groupCode", groupCode)}, {}), &Answers::readMemberLines};
}

Request<CommandAnswer> activateOrDeactivate(const QString &memberPhone, const QString &groupCode,
                                            const QString &active)
{
    return command(post("activateordeactivate.php", {},
                        {f("phone", memberPhone), f("groupCode", groupCode), f("active", active)}));
}

Request<CommandAnswer> toOrFromAdmin(const QString &memberPhone, const QString &groupCode,
                                     const QString &role)
{
    return command(post("toorfromadmin.php", {},
                        {f("phone", memberPhone), f("groupCode", groupCode), f("role", role)}));
}

Request<CommandAnswer> changeMemberName(const QString &memberPhone, const QString &firstName,
                                        const QString &secondName)
{
    // This shares updatepassword.php with updatePin; category "adminNameChange" selects the name
    // change, sending firstName and secondName in place of a password.
    return command(post("updatepassword.php", {},
                        {f("phone", memberPhone), f("firstName", firstName),
                         f("secondName", secondName), f("category", s("adminNameChange"))}));
}

// --- Transactions ---

Request<QStringList> getTransactionCategories(const QString &groupCode)
{
    // If any element lacks a textual "type_name", the whole list is a BadBody failure, not a
    // shorter list.
    return textList(post("gettransactioncats.php", {f("groupCode", groupCode)}, {}), "type_name");
}

Request<QStringList> getTransactionCategories()
{
    return textList(post("gettransactioncats.php", {}, {}), "type_name");
}

Request<QStringList> getContributionEvents(const QString &groupCode)
{
    // contributionEvent.php is shared with createContributionEvent: here category "getevents"
    // travels in the query, while the create call sends its category in the form.
    return textList(post("contributionEvent.php",
                         {f("groupCode", groupCode), f("category", s("getevents"))}, {}),
                    "title");
}

Request<QStringList> getUserLoanIds(const QString &phone, const QString &groupCode)
{
    return textList(post("getuserLoanIDs.php", {f("phone", phone), f("groupCode", groupCode)}, {}),
                    "loanID");
}

Request<CommandAnswer> createLoanTransaction(const NewTransaction &t)
{
    // userPhone is sent twice, as "createdby" and "othernumber", and the three guarantor fields
    // are fixed at a single space, "0" and "0" whatever the transaction.
    return command(
        post("createloantransaction.php", {},
             {f("for", t.forPhone), f("createdby", t.userPhone), f("amount", t.amount),
              f("type", t.type), f("contributionEvent", t.contributionEvent),
              f("description", t.description), f("othernumber", t.userPhone), f("code", t.code),
              f("loanid", t.loanId), f("groupCode", t.groupCode), f("guarantor", s(" ")),
              f("guarantor_approval", s("0")), f("guaranteed_amount", s("0"))}));
}

Request<CommandAnswer> submitCodeTransaction(const QString &transactionId, const QString &mpesaCode)
{
    return command(post("submitcodetransaction.php", {},
                        {f("transactionID", transactionId), f("mpesacode", mpesaCode)}));
}

Request<QList<Transaction>> groupTransactions(const QString &groupCode, const QString &phone)
{
    // groupTransactions and personalPendingTransactions share one path and differ in "scope";
    // their field orders differ too, which changes only the order of the query string.
    return records<Transaction>(
        get("alltransactions.php",
            {f("groupCode", groupCode), f("scope", s("group")), f("phone", phone)}));
}

Request<QList<Transaction>> personalPendingTransactions(const QString &groupCode,
                                                        const QString &phone)
{
    return records<Transaction>(
        get("alltransactions.php",
            {f("groupCode", groupCode), f("phone", phone), f("scope", s("personal"))}));
}

Request<QList<Transaction>> transactionsByCategory(const QString &position,
                                                   const QString &groupCode)
{
    return records<Transaction>(
        get("alltransactions_bycat.php", {f("position", position), f("groupCode", groupCode)}));
}

Request<QList<Transaction>> personalTransactionsByCategory(const QString &phone,
                                                           const QString &position,
                                                           const QString &groupCode)
{
    return records<Transaction>(
        get("alltransactions_bycatandperson.php",
            {f("phone", phone), f("position", position), f("groupCode", groupCode)}));
}

Request<CommandAnswer> updateTransaction(const QString &amount, const QString &type,
                                         const QString &description, const QString &code,
                                         const QString &tid)
{
    return command(post("updatetransaction.php", {},
                        {f("amount", amount), f("type", type), f("description", description),
                         f("code", code), f("tid", tid)}));
}

Request<CommandAnswer> deleteTransaction(const QString &tid)
{
    return command(post("deltransaction.php", {}, {f("tid", tid)}));
}

Request<CommandAnswer> approveOrDisapprove(const QString &tid, const QString &status,
                                           const QString &approverPhone)
{
    // The approver's phone is sent as "approver"; status goes through as the caller's text.
    return command(post("approveordissapprove.php", {},
                        {f("tid", tid), f("status", status), f("approver", approverPhone)}));
}

// --- Administration ---

Request<CommandAnswer> updateGroupSettings(const QString &groupCode, const QString &settings,
                                           const QString &value)
{
    return command(post("updateGroupSettings.php", {},
                        {f("groupCode", groupCode), f("settings", settings), f("value", value)}));
}

Request<CommandAnswer> updateInterestRate(const QString &groupCode, const QString &newRate)
{
    return command(
        post("updateinterestrate.php", {}, {f("groupCode", groupCode), f("newRate", newRate)}));
}

Request<StatusAnswer> updateGroupLogo(const QString &groupCode, const QString &filePath)
{
    // The file part is named "image" here as well, because multipart fixes that name for every
    // upload.
    return statusOnly(multipart("updategrouplogo.php", filePath, {f("groupCode", groupCode)}));
}

Request<CommandAnswer> createContributionEvent(const QString &creatorPhone,
                                               const QString &memberLinked,
                                               const QString &description, const QString &title,
                                               const QString &groupCode,
                                               const QString &deactivateDate)
{
    // Seven form fields go out, with category fixed at "createContributionEvent" so the service
    // treats the shared path as a create.
    return command(
        post("contributionEvent.php", {},
             {f("creator", creatorPhone), f("memberLinked", memberLinked),
              f("description", description), f("title", title), f("groupCode", groupCode),
              f("category", s("createContributionEvent")), f("deactivateDate", deactivateDate)}));
}

Request<CommandAnswer> adminBroadcast(const QString &phone, const QString &description,
                                      const QString &title, const QString &groupCode,
                                      const QString &type)
{
    // Both broadcasts post to createpost.php; this one sends category "Admin Broadcast" plus a
    // "type" field, and memberBroadcast sends "Member Broadcast" with no type field.
    return command(
        post("createpost.php", {},
             {f("phone", phone), f("description", description), f("title", title),
              f("groupCode", groupCode), f("category", s("Admin Broadcast")), f("type", type)}));
}

// --- Activity and reports ---

Request<QList<Activity>> getActivity(const QString &phone, const QString &groupCode)
{
    return records<Activity>(
        get("getActivity.php", {f("phone", phone), f("groupCode", groupCode)}));
}

Request<CommandAnswer> memberBroadcast(const QString &phone, const QString &description,
                                       const QString &title, const QString &groupCode)
{
    return command(post("createpost.php", {},
                        {f("phone", phone), f("description", description), f("title", title),
                         f("groupCode", groupCode), f("category", s("Member Broadcast"))}));
}

Request<QList<ReportModel>> reportList(const QString &groupCode, const QString &userRole)
{
    // reportlist.php is a GET with type "list" here; earlyDate uses the same path as a POST with
    // type "earlyDate".
    return records<ReportModel>(
        get("reportlist.php",
            {f("groupCode", groupCode), f("type", s("list")), f("userRole", userRole)}));
}

Request<EarlyDateAnswer> earlyDate(const QString &groupCode)
{
    // The parameters travel in the query and the form is empty; readEarlyDate leaves earlyDate
    // unset when the field is missing or is not text.
    return {post("reportlist.php", {f("groupCode", groupCode), f("type", s("earlyDate"))}, {}),
            &Answers::readEarlyDate};
}

Call report(const ReportQuery &q)
{
    // Only a Call is returned, with no reader, since the document is fetched by download from
    // url(). The query holds thirteen fields in this order, with type fixed at "report", and each
    // value is percent-encoded by Wire::target.
    return get("report.php",
               {f("position", q.position), f("groupCode", q.groupCode), f("phone", q.phone),
                f("title", q.title), f("description", q.description), f("useFilter", q.useFilter),
                f("type", s("report")), f("startDate", q.startDate), f("endDate", q.endDate),
                f("selectedMember", q.selectedMember), f("allevents", q.allevents),
                f("group", q.group), f("selEvent", q.selEvent)});
}

} // namespace Endpoints
