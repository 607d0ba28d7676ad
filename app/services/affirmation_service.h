#pragma once

#include "models/affirmation.h"
#include "services/affirmations/affirmation_import.h"
#include "services/affirmations/affirmation_json.h"
#include "services/affirmations/affirmation_list.h"

#include <QObject>
#include <QSet>
#include <QStringList>

#include <memory>
#include <optional>
#include <span>

namespace brevola {

class BackgroundCheckpoint;
class Clock;
class RandomSource;
class StorageService;

// What a new affirmation gets besides its text.
struct NewAffirmationOptions {
    std::optional<QString> category{};
    std::optional<QString> imagePath{};
    std::optional<QString> implementationIntention{};
    bool isCustom = true;
};

// Holds every affirmation in memory and is the one place the rest of the program reads
// and changes them. Each change is written to the database first, then made in the list,
// then announced once through changed(). The bookkeeping after a flash (markAsShown,
// updateSpacedRepetition) writes through without announcing, so a flash does not
// rebuild the screens. Database failures are thrown to the caller.
class AffirmationService : public QObject {
    Q_OBJECT
public:
    AffirmationService(StorageService& storage, const Clock& clock, RandomSource& random,
                       QObject* parent = nullptr);

    void loadAffirmations();

    // Every record in list order.
    const QList<Affirmation>& affirmations() const { return list_.records(); }
    QList<Affirmation> activeAffirmations() const;
    QList<Affirmation> customAffirmations() const;
    // Records whose category is exactly this identifier.
    QList<Affirmation> getByCategory(const QString& category) const;

    // The flash scheduler copies the setting here before each choice.
    bool smartScheduleEnabled() const { return smartScheduleEnabled_; }
    void setSmartScheduleEnabled(bool enabled) { smartScheduleEnabled_ = enabled; }

    // A weighted draw among the active records: due ones weigh 5, never-shown ones 3,
    // the rest 1; with the smart schedule the categories of the time of day win 70 % of
    // the draws. None when no record is active.
    std::optional<Affirmation> getRandomAffirmation();
    void markAsShown(const QString& id);
    void updateSpacedRepetition(const QString& id);
    // Both of the above in memory only, at the time given; the flash scheduler writes the
    // record later (recordFlash), when the database accepts it.
    void noteShownInMemory(const QString& id, const QDateTime& shownAt);
    // The record with that id as it is now, or none.
    std::optional<Affirmation> find(const QString& id) const;

    // Adds nothing when the trimmed, lower-cased text is already in the list. Returns
    // whether it was added.
    bool addAffirmation(const QString& content, const NewAffirmationOptions& options = {});
    void addAffirmations(const QStringList& contents,
                         const std::optional<QString>& category = std::nullopt,
                         bool isCustom = true);
    void updateAffirmation(const Affirmation& affirmation);
    void toggleAffirmation(const QString& id);
    // Also deletes the record's goal image file.
    void deleteAffirmation(const QString& id);
    // Leaves image files alone.
    void deleteAffirmations(const QSet<QString>& ids);
    void setAffirmationsActive(const QSet<QString>& ids, bool active);
    // Drag-and-drop convention: newIndex counts positions before the item is taken out,
    // so it may equal the list's size. Throws std::out_of_range for other positions.
    void reorder(qsizetype oldIndex, qsizetype newIndex);
    // Records whose text or category identifier contains the query, ignoring case.
    QList<Affirmation> search(const QString& query) const;

    QString exportToJson() const;
    // Adds the file's affirmations whose text is not in the list yet (exact comparison)
    // and returns how many. Throws JsonImportError on a malformed file; what was added
    // before the bad element stays.
    int importFromJson(const QString& text);
    // The same for elements read beforehand (AffirmationJson::streamEntries), one batch of
    // a file at a time: an element whose text is in the list already is skipped before its
    // other members are checked. The elements before a bad one are written in one
    // transaction and announced once, then the bad one is thrown as JsonImportError.
    int importJsonEntries(const std::vector<AffirmationJson::Entry>& entries);
    // Adds the CSV or plain-text entries in order, skipping those addAffirmation would skip
    // (also a repeat within the entries), and returns how many were handed over. They are
    // written in one transaction and announced once; when that fails they are added one by
    // one, so those before a failing entry stay and the failure is thrown.
    int importEntries(std::span<const ImportedAffirmation> entries);
    // Before a long import of about that many entries: makes room for them in memory.
    void reserveFor(qsizetype entries) { list_.reserveFor(entries); }
    // Held for the length of a long import, and told of each batch written: the database's
    // log is then copied back into the file off the window's thread.
    std::unique_ptr<BackgroundCheckpoint> checkpointInBackground();

signals:
    void changed();

private:
    Affirmation newRecord(const QString& content, const NewAffirmationOptions& options) const;
    void insert(const Affirmation& record);
    template <typename Keep> QList<Affirmation> filtered(Keep keep) const;

    StorageService& storage_;
    const Clock& clock_;
    RandomSource& random_;
    AffirmationList list_;
    bool smartScheduleEnabled_ = true;
};

} // namespace brevola
