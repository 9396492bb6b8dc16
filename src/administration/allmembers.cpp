#include "allmembers.h"

AllMembersState::AllMembersState(QObject *parent)
    : MemberListState({QStringLiteral("All Members ("),
                       QStringLiteral("Filter by Name, Member ID or Phone"), true,
                       QStringLiteral(" "), false},
                      parent)
{
}
