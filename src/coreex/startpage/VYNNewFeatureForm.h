#pragma once

#include "vyncoreex_global.h"

#include "VYNDialog.h"

class QWebChannel;
class VYNNewFeatureWebView;

// The frameless dialog that shows the release's new-feature page. The page reaches it
// through the web channel as "VYNNewFeatureForm" and calls its two slots.
class VYNCOREEX_EXPORT VYNNewFeatureForm : public VYNDialog
{
    Q_OBJECT

public:
    explicit VYNNewFeatureForm(QWidget *parent = nullptr);
    ~VYNNewFeatureForm() override;

    // The show-again setting of the user configuration; no entry means true.
    bool needShowNewFeature();

public slots:
    void onOpenNewFeature();
    void closeForm(bool showNext);

private:
    QString getConfigFile();
    void initForm();

    VYNNewFeatureWebView *m_webView = nullptr;
    QWebChannel *m_channel = nullptr;
};
