// This file is not part of the Ornel API. It may change without notice.
#ifndef VELABOUTPAGEBUILDER_P_H
#define VELABOUTPAGEBUILDER_P_H

#include "ornel_export_p.h"
#include "velaboutdata.h"

#include <QIcon>

class QCheckBox;
class QDialog;
class QTabWidget;
class QWidget;

namespace HalvoPrivate
{
class VelAboutApplicationPersonModel;

// The pieces the about dialogs of applications and plug-ins are made of.
// Each returns a new widget, child of \a parent.
namespace VelAboutPageBuilder
{
ORNEL_TESTS_EXPORT QWidget *buildTitleWidget(const QIcon &icon, const QString &name, const QString &version,
                                             QWidget *parent);
ORNEL_TESTS_EXPORT QWidget *buildAboutPage(const QString &shortDescription, const QString &otherText,
                                           const QString &copyrightStatement, const QString &homepage,
                                           const QList<VelAboutLicense> &licenses, QWidget *parent);
ORNEL_TESTS_EXPORT QWidget *buildComponentPage(const QList<VelAboutComponent> &components, QWidget *parent);
ORNEL_TESTS_EXPORT QWidget *buildAuthorsPage(const QList<VelAboutPerson> &authors, bool customTextEnabled,
                                             const QString &customText, const QString &bugAddress, QWidget *parent);
ORNEL_TESTS_EXPORT QWidget *buildCreditsPage(const QList<VelAboutPerson> &credits, QWidget *parent);
ORNEL_TESTS_EXPORT QWidget *buildTranslatorsPage(const QList<VelAboutPerson> &translators, QWidget *parent);
ORNEL_TESTS_EXPORT QCheckBox *buildAvatarCheck(QWidget *parent, VelAboutApplicationPersonModel *model);
// Lays \a dialog out: title, tabs and a Close button box.
ORNEL_TESTS_EXPORT void buildForm(QWidget *titleWidget, QTabWidget *tabWidget, QDialog *dialog);

// Adds the Authors, Thanks To and Translation tabs that have people.
void addPeopleTabs(QTabWidget *tabs, const QList<VelAboutPerson> &authors, bool customTextEnabled,
                   const QString &customText, const QString &bugAddress, const QList<VelAboutPerson> &credits,
                   const QList<VelAboutPerson> &translators, bool showTranslators);
// A tab widget without scroll buttons, as both dialogs have.
QTabWidget *makeTabWidget(QWidget *parent);
// Deletes the item delegates among the dialog's descendants, before the
// views and models they watch go.
void deleteItemDelegates(QWidget *dialog);
} // namespace VelAboutPageBuilder

} // namespace HalvoPrivate

#endif
