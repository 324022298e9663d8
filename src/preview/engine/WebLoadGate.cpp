/*
 * Blocks http, https, ws and wss requests while the gate is closed; other schemes, such as file,
 * always pass.
 */
#include "preview/engine/WebLoadGate.h"

#include <QUrl>

namespace quillet {

void WebLoadGate::interceptRequest(QWebEngineUrlRequestInfo& info) {
    const QString scheme = info.requestUrl().scheme();
    const bool web = scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                     scheme == QLatin1String("ws") || scheme == QLatin1String("wss");
    if (web && !open_)
        info.block(true);
}

} // namespace quillet
