#pragma once

#include <QNetworkAccessManager>

#include <memory>

namespace brevola {

// A network access manager made when the first request goes out. Most sessions never send
// one, and making a manager brings in much of Qt's network code: about a megabyte resident
// for nothing.
class NetworkOnDemand {
public:
    QNetworkAccessManager& get() {
        if (!manager_)
            manager_ = std::make_unique<QNetworkAccessManager>();
        return *manager_;
    }

private:
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace brevola
