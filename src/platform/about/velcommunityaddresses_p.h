// This file is not part of the Ornel API. It may change without notice.
#ifndef VELCOMMUNITYADDRESSES_P_H
#define VELCOMMUNITYADDRESSES_P_H

#include "ornel_export_p.h"

#include <QString>
#include <QUrl>

namespace HalvoPrivate
{

// The community's addresses the library shows or opens. Each is a setting:
// group "Ornel" of the application's configuration (which also sees the
// global settings an administrator or distribution writes) may name another,
// and only the defaults live here.
enum class CommunityAddress {
    BugTracker, // the tracker's web site; its form is "enter_bug.cgi" below it
    BugSubmission, // the bug address of the framework's own applications
    DonationSite, // "/donate?app=<component>" is asked for below it
    HomePage,
    GetInvolved,
    FreeSoftware, // a page telling what free software is
    DeveloperDocumentation,
    Association, // the community's non-profit association
    Donations, // the community's page on giving money
    FrameworksProduct, // the product page of the framework set
    QtProject,
};

ORNEL_TESTS_EXPORT QString communityAddress(CommunityAddress which);
// The setting's key, for tests and documentation.
ORNEL_TESTS_EXPORT QString communityAddressKey(CommunityAddress which);

// The donation page for one application.
ORNEL_TESTS_EXPORT QUrl donationUrl(const QString &componentName);

} // namespace HalvoPrivate

#endif
