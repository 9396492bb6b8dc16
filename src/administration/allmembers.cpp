/*
 * Sets up the shared member-list screen with this screen's title, filter hint and options.
 */
#include "allmembers.h"

AllMembersState::AllMembersState(QObject *parent)
    : MemberListState({tr("All Members (%1)"), tr("Filter by Name, Member ID or Phone"), true,
                       QStringLiteral(" "), false},
                      parent)
{
}
