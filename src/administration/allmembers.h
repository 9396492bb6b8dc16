#pragma once

#include "memberliststate.h"

#include <QtQml/qqmlregistration.h>

// The read-only directory of the open group's members, the user included.
class AllMembersState : public MemberListState
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit AllMembersState(QObject *parent = nullptr);
};
