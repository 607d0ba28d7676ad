// A settings table as another build, or a hand edit, may have left it: decoding never
// fails, and the rules that use the decoded values must hold up whatever they are.
#include "core/clock.h"
#include "services/settings/settings_codec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDateTime>
#include <QStringList>

using namespace brevola;

namespace {

class FixedClock final : public Clock {
public:
    explicit FixedClock(qint64 nowMs) : nowMs_(nowMs) {}
    qint64 nowMs() const override { return nowMs_; }

private:
    qint64 nowMs_;
};

// Every key the settings table can hold.
const QStringList& storedKeys() {
    static const QStringList keys = SettingsCodec::encode({}).keys();
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Any moment from 1970 to 2100.
    const FixedClock clock(input.ConsumeIntegralInRange<qint64>(0, 4102444800000));
    QMap<QString, QString> table;
    while (input.remaining_bytes() > 0) {
        const QStringList& keys = storedKeys();
        const QString& key = keys[input.ConsumeIntegralInRange<qsizetype>(0, keys.size() - 1)];
        table.insert(key, QString::fromStdString(input.ConsumeRandomLengthString(64)));
    }
    const StoredSettings stored = SettingsCodec::decode(table);
    const AppSettings& settings = stored.settings;
    settings.shouldDisplayAffirmations(clock);
    settings.getNextFlashInterval(clock);
    SettingsCodec::encode(stored);
    return 0;
}
