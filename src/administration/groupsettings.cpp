/*
 * Shows and edits the open group's settings: eleven module switches, interest type and frequency,
 * reminder day, interest rate and logo. begin() takes the group code from the session and loads
 * the group. show() copies the group into the fields, switches and choices and passes it back to
 * the session. A switch or choice changes on screen at once and is then sent. A failed or
 * malformed answer makes springBack() restore the last loaded group, and an accepted answer
 * reloads the group. The rate and the logo use their own endpoints, with button labels that show
 * progress.
 */
#include "groupsettings.h"

#include "endpoints.h"
#include "flags.h"
#include "pictures.h"
#include "prefkeys.h"
#include "session.h"
#include "validation.h"

#include <cmath>

namespace {

// The values kept in m_interestType and m_interestFrequency are the strings sent to the service;
// the group's own fields use "compound" and "monthly" and are mapped in show().
const QString kCompound = QStringLiteral("compoundInterest");
const QString kSimple = QStringLiteral("simpleInterest");
const QString kMonthly = QStringLiteral("monthly");
const QString kYearly = QStringLiteral("yearly");

// Each switch: the setting it is sent as, the store key it is written under at once, and the
// group value it shows.
struct Switch
{
    const char *setting;
    const QString *prefKey;
    bool (*shown)(const Group &);
};

// The setting names are also the keys of m_switches and the only names updateSettings accepts; a
// name not in this table is ignored there.
const Switch switchTable[] = {
    {"adminRecords", &PrefKeys::adminRecords, [](const Group &g) { return isOn(g.adminRecords); }},
    {"adminSelfApprove", &PrefKeys::adminSelfApprove,
     [](const Group &g) { return isOn(g.adminSelfApprove); }},
    {"alertall", &PrefKeys::isAlertAll, [](const Group &g) { return isOn(g.alertToAll); }},
    {"contributionReminders", &PrefKeys::contributionReminders,
     [](const Group &g) { return isOn(g.contributionReminders); }},
    {"loans", &PrefKeys::isLoansModule, [](const Group &g) { return isOn(g.loansModule); }},
    {"membership", &PrefKeys::isMembershipFee, [](const Group &g) { return isOn(g.membeshipFee); }},
    {"expenses", &PrefKeys::isExpenseModule, [](const Group &g) { return isOn(g.groupExpenses); }},
    {"fines", &PrefKeys::isFinesModule, [](const Group &g) { return isOn(g.groupFines); }},
    {"contributionEvents", &PrefKeys::contributionEvents,
     [](const Group &g) { return isOn(g.contributionEvents); }},
    {"accessreports", &PrefKeys::accessreports,
     [](const Group &g) { return isOn(g.accessAllReports); }},
    {"downloadReport", &PrefKeys::isDownloadReport,
     [](const Group &g) { return isOn(g.downloadReport); }},
};

// Linear search by exact, case-sensitive name; nullptr when no entry matches.
const Switch *findSwitch(const QString &setting)
{
    for (const Switch &entry : switchTable) {
        if (setting == QLatin1String(entry.setting))
            return &entry;
    }
    return nullptr;
}

// The text a switch value is sent as: true as "1", false as "0".
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Interest type and frequency start as compound and monthly, the same values springBack uses
// before anything has loaded.
GroupSettingsState::GroupSettingsState(QObject *parent)
    : ScreenState(parent), m_interestType(kCompound), m_interestFrequency(kMonthly),
      m_logoButtonLabel(tr("Update Logo")), m_interestButtonLabel(tr("Update Interest Rate"))
{
    // Until the group arrives every switch shows on.
    for (const Switch &entry : switchTable)
        m_switches.insert(QString::fromLatin1(entry.setting), true);
}

void GroupSettingsState::setEditMode(bool on)
{
    if (std::exchange(m_editMode, on) != on)
        emit editModeChanged();
}

QUrl GroupSettingsState::logoUrl() const
{
    if (m_groupImage.isEmpty())
        return {QStringLiteral("qrc:/assets/images/logo.png")};
    return Pictures::groupLogo(m_groupImage);
}

QVariantMap GroupSettingsState::switches() const
{
    return m_switches;
}

// A setting not in the map reads as off, because an invalid QVariant converts to false.
bool GroupSettingsState::switchOn(const QString &setting) const
{
    return m_switches.value(setting).toBool();
}

// Days outside 1-31 are ignored whatever the month; the day stays local until saveReminderDay
// sends it.
void GroupSettingsState::setReminderDay(int day)
{
    if (day < 1 || day > 31 || day == m_reminderDay)
        return;
    m_reminderDay = day;
    emit choicesChanged();
}

QString GroupSettingsState::currentSetting() const
{
    // The choices read as they are sent ("monthly", "compoundInterest") in English.
    const QString frequency = m_interestFrequency == kMonthly ? tr("monthly") : tr("yearly");
    const QString type = m_interestType == kCompound ? tr("compoundInterest") : tr("simpleInterest");
    // The rate is the one last loaded, not the one being edited: with "5", monthly and compound
    // this reads "Interest is computed monthly at the rate of 5% by use of compoundInterest".
    return tr("Current Setting: Interest is computed %1 at the rate of %2% by use of %3")
        .arg(frequency, m_groupInterestRate, type);
}

void GroupSettingsState::setInterestRateText(const QString &text)
{
    if (std::exchange(m_interestRateText, text) != text)
        emit interestRateTextChanged();
}

void GroupSettingsState::setLogoButtonLabel(const QString &label)
{
    if (std::exchange(m_logoButtonLabel, label) != label)
        emit labelsChanged();
}

void GroupSettingsState::setInterestButtonLabel(const QString &label)
{
    if (std::exchange(m_interestButtonLabel, label) != label)
        emit labelsChanged();
}

// --- Loading ---

void GroupSettingsState::begin()
{
    // The group code is taken once, so every later request goes to the group that was open when
    // the screen began.
    m_groupCode = Session::instance().groupCode();
    getProfileData();
}

void GroupSettingsState::getProfileData()
{
    Endpoints::send(Endpoints::getSpecificGroup(m_groupCode), this,
                    [this](const Result<QList<Group>> &result) { groupLoaded(result); });
}

void GroupSettingsState::groupLoaded(const Result<QList<Group>> &result)
{
    if (!result.ok()) {
        // Before the first load the switches show defaults, not the group: say so, with a
        // retry. Later a failed reload leaves what was shown.
        if (!m_loaded)
            reportFailure(result.failure(), FailurePolicy::LoadRetry);
        return;
    }
    // An empty list changes nothing and does not count as a load, so a later failure still reports
    // with a retry.
    if (result.value().isEmpty())
        return;
    // The group is kept so that springBack can restore it after a refused change.
    m_loaded = result.value().first();
    show(*m_loaded);
}

void GroupSettingsState::show(const Group &group)
{
    m_groupName = group.groupName;
    m_groupImage = group.groupImage;
    m_groupMembership = group.groupMembers;
    m_groupCapacity = group.groupSize;
    m_groupInterestRate = group.groupInterestRate.value_or(QString());
    emit groupChanged();

    for (const Switch &entry : switchTable)
        m_switches.insert(QString::fromLatin1(entry.setting), entry.shown(group));
    emit switchesChanged();

    // Any type other than "compound", empty included, shows as simple, and any frequency other
    // than "monthly" shows as yearly.
    m_interestType = group.InterestRateType == QLatin1String("compound") ? kCompound : kSimple;
    m_interestFrequency = group.InterestRateFrequency == QLatin1String("monthly") ? kMonthly : kYearly;
    bool ok = false;
    // A reminder date that is not a whole number from 1 to 31, such as "" or "32", leaves the
    // current day unchanged.
    const int day = group.contributionReminderDate.trimmed().toInt(&ok);
    if (ok && day >= 1 && day <= 31)
        m_reminderDay = day;
    emit choicesChanged();

    // Every load overwrites the rate field with the loaded rate, including the reload after each
    // change.
    setInterestRateText(m_groupInterestRate);
    // The other screens read the group's modules from the session.
    Session::instance().refreshOpenGroup(group);
}

// --- Settings ---

void GroupSettingsState::updateSettings(const QString &setting, bool on)
{
    // An unknown name is dropped before anything changes; a known switch is shown, stored under
    // its key and sent, in that order, without waiting for the answer.
    const Switch *entry = findSwitch(setting);
    if (!entry)
        return;
    m_switches.insert(setting, on);
    emit switchesChanged();
    Session::instance().setGroupFlag(*entry->prefKey, on);
    updateGroupSettings(setting, flag(on));
}

void GroupSettingsState::chooseInterestType(const QString &type)
{
    // Only the two values that are sent are accepted; the choice shows at once, before the service
    // answers.
    if (type != kCompound && type != kSimple)
        return;
    m_interestType = type;
    emit choicesChanged();
    updateGroupSettings(QStringLiteral("simpleORCompound"), type);
}

void GroupSettingsState::chooseInterestFrequency(const QString &frequency)
{
    if (frequency != kMonthly && frequency != kYearly)
        return;
    m_interestFrequency = frequency;
    emit choicesChanged();
    updateGroupSettings(QStringLiteral("monthlyORYearly"), frequency);
}

void GroupSettingsState::saveReminderDay()
{
    updateGroupSettings(QStringLiteral("contributionReminderDate"), QString::number(m_reminderDay));
}

// Every switch, both choices and the reminder day use this one request and share settingAnswered.
void GroupSettingsState::updateGroupSettings(const QString &setting, const QString &value)
{
    Endpoints::send(Endpoints::updateGroupSettings(m_groupCode, setting, value), this,
                    [this](const Result<CommandAnswer> &answer) { settingAnswered(answer); });
}

// A transport failure or a code other than 1 or 0 undoes the change shown early; any other code
// reloads and shows the service's message.
void GroupSettingsState::settingAnswered(const Result<CommandAnswer> &answer)
{
    if (!answer.ok()) {
        springBack();
        reportFailure(answer.failure(), FailurePolicy::Snackbar);
        return;
    }
    if (answer.value().code != 1 && answer.value().code != 0) {
        springBack();
        reportFailure(Failure::badBody(QStringLiteral("updateGroupSettings.php"),
                                       QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::Snackbar);
        return;
    }
    // A refusal too: the reload shows what the service kept.
    getProfileData();
    showSnackbar(answer.value().message);
}

// With a group loaded, the whole group is shown again, which also resets the rate field and the
// session's copy.
void GroupSettingsState::springBack()
{
    if (m_loaded) {
        show(*m_loaded);
        return;
    }
    // Nothing loaded yet: back to the values shown before the group arrives.
    for (const Switch &entry : switchTable)
        m_switches.insert(QString::fromLatin1(entry.setting), true);
    emit switchesChanged();
    m_interestType = kCompound;
    m_interestFrequency = kMonthly;
    emit choicesChanged();
}

// --- Interest rate ---

void GroupSettingsState::updateInterestRate()
{
    // The text is checked as typed; when the check fails, the button label stays and no request is
    // sent.
    if (!Validation::isDecimalNumber(m_interestRateText)) {
        showSnackbar(tr("%1 is NOT a valid Interest Rate value").arg(m_interestRateText));
        return;
    }
    setInterestButtonLabel(tr("Updating Interest Rate.."));
    Endpoints::send(Endpoints::updateInterestRate(m_groupCode, m_interestRateText),
                    this, [this](const Result<CommandAnswer> &answer) { rateAnswered(answer); });
}

void GroupSettingsState::rateAnswered(const Result<CommandAnswer> &answer)
{
    // The label is restored before any branch, so the button does not stay on "Updating" after an
    // answer.
    setInterestButtonLabel(tr("Update Interest Rate"));
    if (!answer.ok()) {
        reportFailure(answer.failure(), FailurePolicy::StatusDialog, tr("Interest Rate Update"));
        return;
    }
    const CommandAnswer &value = answer.value();
    if (value.code != 1 && value.code != 0) {
        reportFailure(Failure::badBody(QStringLiteral("updateinterestrate.php"),
                                       QStringLiteral("code is neither 1 nor 0")),
                      FailurePolicy::StatusDialog, tr("Interest Rate Update"));
        return;
    }
    // Code 0 shows as information rather than success, but the group is reloaded either way.
    getProfileData();
    showResult(value.code == 1 ? ResultKind::Success : ResultKind::Info, tr("Interest Rate Update"),
               value.message);
}

// --- Logo ---

void GroupSettingsState::imagePicked(const QUrl &file)
{
    // A local file URL becomes a plain path and any other URL is kept as its text; an empty result
    // is ignored.
    const QString path = file.isLocalFile() ? file.toLocalFile() : file.toString();
    if (path.isEmpty())
        return;
    m_selectedImage = path;
    emit labelsChanged();
    uploadImage();
}

void GroupSettingsState::uploadImage()
{
    Endpoints::send(
        Endpoints::updateGroupLogo(m_groupCode, m_selectedImage), this,
        [this](const Result<StatusAnswer> &result) {
            // Success only reloads the group; the logo URL changes once the group's new image name
            // arrives.
            setLogoButtonLabel(tr("Update Logo"));
            if (!result.ok()) {
                reportFailure(result.failure(), FailurePolicy::StatusDialog, tr("Logo Update"));
                return;
            }
            getProfileData();
        },
        [this](qint64 sent, qint64 total) { uploadProgress(sent, total); });
}

void GroupSettingsState::uploadProgress(qint64 sent, qint64 total)
{
    // A total of 0 or less would divide by zero, so no label is set.
    if (total <= 0)
        return;
    // Rounded to the nearest percent: 512 of 1024 bytes gives 50, shown as "50% uploaded.."; 1023
    // of 1024 rounds to 100 and already restores the label.
    const auto percent = static_cast<int>(
        std::lround(static_cast<double>(sent) * 100.0 / static_cast<double>(total)));
    // All bytes sent is not the answer: the new logo's name is known once the service has
    // answered, so the group is reloaded on the answer, not here.
    if (percent >= 100)
        setLogoButtonLabel(tr("Update Logo"));
    else
        setLogoButtonLabel(tr("%1% uploaded..").arg(percent));
}
