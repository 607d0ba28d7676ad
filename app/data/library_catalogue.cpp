#include "data/builtin_affirmations.h"

namespace brevola {

namespace {

constexpr std::string_view kConfidence[] = {
    "I make decisions quickly and adjust course as needed",
    "I trust my preparation and act without hesitation",
    "I speak my mind clearly in every meeting",
    "I volunteer for the presentation nobody else wants to give",
    "I state my price once and then stay quiet",
    "I send the email without rewriting it five times",
    "I ask my question in the meeting instead of saving it for afterwards",
    "I introduce myself first at every networking event",
    "I accept compliments with a simple thank you",
    "I share my draft early rather than waiting until it is perfect",
    "I put my hand up for projects that stretch me",
    "I stop apologising before I make a point",
    "I list three wins at the end of every week",
    "I walk into interviews ready to ask my own questions",
    "I sit at the table, not against the wall",
};

constexpr std::string_view kLeadership[] = {
    "I communicate expectations so clearly that my team rarely needs to guess",
    "I give feedback that makes people better, not smaller",
    "I make the decision when the room is stuck",
    "I hold a one-to-one with every direct report every fortnight",
    "I write down the decision and the owner before a meeting ends",
    "I thank people by name for specific contributions",
    "I share bad news with my team the same day I learn it",
    "I ask what is getting in the way and then remove it",
    "I delegate the outcome, not just the task",
    "I spend an hour each week developing my successor",
    "I speak last in discussions so others speak freely",
    "I explain the reasoning behind every major decision",
    "I admit my mistakes to my team openly",
    "I review my team's workload before taking on new commitments",
    "I set three clear priorities for my team each quarter",
};

constexpr std::string_view kFocus[] = {
    "I protect my first three hours for my most important work",
    "I close every browser tab that does not serve my current task",
    "I batch my communications into defined windows",
    "I turn off notifications during deep work blocks",
    "I keep my phone in another room while I write",
    "I decide tomorrow's first task before I finish today",
    "I work in fifty-minute blocks with ten-minute breaks",
    "I write down stray thoughts and return to the task",
    "I keep only one project document open at a time",
    "I check email three times a day, not thirty",
    "I block focus time in my calendar before others fill it",
    "I wear headphones as a signal that I am concentrating",
    "I say no to meetings without a clear agenda",
    "I set a single goal before every work session",
    "I close my laptop in meetings that need my full attention",
};

constexpr std::string_view kDiscipline[] = {
    "I do the workout even when I do not feel like it",
    "I keep my promises to myself with the same seriousness as promises to clients",
    "I follow my morning routine before I check my phone",
    "I lay out my gym clothes the night before",
    "I start the hardest task before I open my inbox",
    "I go to bed at the same time every night, even on weekends",
    "I track my habits on paper every evening",
    "I set a timer and work until it rings",
    "I plan my week every Sunday evening",
    "I review my goals every Monday morning",
    "I cook at home on weekdays instead of ordering in",
    "I keep my phone out of the bedroom",
    "I write for twenty minutes before breakfast",
    "I do five minutes when I cannot face thirty",
    "I finish one task before I start the next",
};

constexpr std::string_view kWealth[] = {
    "I invest before I spend because my future self matters",
    "I track every pound I earn and every pound I spend",
    "I create value that people gladly pay for",
    "I move a fixed share of my salary into savings on payday",
    "I review my subscriptions every quarter and cancel what I do not use",
    "I raise my prices every year to reflect my growing expertise",
    "I read one book on money or business every month",
    "I wait forty-eight hours before any non-essential purchase",
    "I check my net worth on the first of every month",
    "I keep six months of expenses in an emergency fund",
    "I ask for a raise with evidence of my results",
    "I pay off my credit card in full every month",
    "I increase my pension contribution whenever my income rises",
    "I send invoices the day the work is delivered",
    "I write down a clear financial goal for each year",
};

constexpr std::string_view kResilience[] = {
    "I recover from disappointment faster each time it happens",
    "I treat failure as data, not as identity",
    "I find the lesson in every setback within twenty-four hours",
    "I write down what went well even on bad days",
    "I take a walk before responding to bad news",
    "I call a trusted friend when I feel overwhelmed",
    "I ask for feedback after every rejection",
    "I break a big setback into the next small action",
    "I sleep on hard decisions instead of reacting at night",
    "I list what is still in my control when plans collapse",
    "I go back to the gym the day after I miss a session",
    "I reread past wins when I doubt myself",
    "I keep my morning routine during stressful weeks",
    "I apply for the next opportunity the same week I am turned down",
    "I name the emotion before I decide what to do about it",
};

constexpr std::string_view kCommunication[] = {
    "I communicate with precision and empathy in equal measure",
    "I prepare for important conversations the way I prepare for presentations",
    "I listen more than I speak in every meeting",
    "I state my main point in the first sentence",
    "I repeat back what I heard before I respond",
    "I keep emails under five sentences whenever possible",
    "I rehearse my presentations out loud at least twice",
    "I ask one clarifying question before giving advice",
    "I end every meeting by confirming next steps",
    "I put my phone face down when someone is talking to me",
    "I reply to messages within one working day",
    "I replace filler words with a short pause",
    "I write subject lines that tell the reader what to do",
    "I give feedback within a day of the event",
    "I close every email with one clear request",
};

constexpr std::string_view kMindset[] = {
    "I choose my response to every situation deliberately",
    "I replace limiting beliefs with evidence-based thinking",
    "I read for thirty minutes every day because compound learning is real",
    "I write down one lesson from every mistake",
    "I ask what I can learn before I ask who is to blame",
    "I add the word yet when I notice I cannot do something",
    "I write three things I am grateful for every evening",
    "I challenge one of my assumptions every week",
    "I seek out one piece of critical feedback each month",
    "I notice when I catastrophise and list the likely outcomes instead",
    "I learn one new skill every quarter",
    "I spend time each week with someone who thinks differently from me",
    "I celebrate effort in my weekly review, not only results",
    "I treat each new project as an experiment with something to learn",
    "I replace complaints with a proposal",
};

constexpr std::string_view kHealth[] = {
    "I move my body for at least thirty minutes every day",
    "I drink water before I drink anything else each morning",
    "I eat meals that fuel my brain and body for the work ahead",
    "I get to bed early enough for seven hours of sleep",
    "I stand up and stretch every hour",
    "I walk during phone calls whenever I can",
    "I eat vegetables with every lunch and dinner",
    "I stop looking at screens an hour before bed",
    "I do strength training at least twice a week",
    "I pack a healthy lunch the night before",
    "I take the stairs instead of the lift",
    "I book my health check-ups in advance",
    "I stop drinking caffeine after two in the afternoon",
    "I spend ten minutes outside in daylight each morning",
    "I take a proper lunch break away from my desk",
};

constexpr std::string_view kRelationships[] = {
    "I make time for the people who matter most, every single week",
    "I listen without planning my response while the other person is speaking",
    "I express appreciation specifically and regularly",
    "I call a friend or family member every weekend",
    "I put my phone away during meals with other people",
    "I remember birthdays and send a message on the day",
    "I ask follow-up questions about what people tell me",
    "I apologise quickly and specifically when I get it wrong",
    "I schedule a regular date night with my partner",
    "I send a note of thanks after someone helps me",
    "I introduce two people in my network each month",
    "I check in on colleagues who seem quiet",
    "I show up when I say I will",
    "I raise small frustrations before they grow",
    "I reach out to an old friend each month",
};

constexpr std::string_view kCreativity[] = {
    "I schedule unstructured thinking time because insights need space",
    "I capture every idea the moment it arrives, however rough",
    "I combine concepts from unrelated fields to find novel solutions",
    "I fill one page with ideas every morning",
    "I take a walk without my phone when I am stuck",
    "I set a quantity target for ideas before judging any",
    "I read outside my field every week",
    "I keep a running file of interesting things I notice",
    "I make a rough prototype before I polish anything",
    "I ask what if at the start of every brainstorm",
    "I block a weekly afternoon for experiments",
    "I share early drafts with one trusted person",
    "I list ten ways to solve a problem before picking one",
    "I visit a gallery, museum or new place each month",
    "I sketch my ideas on paper before opening a computer",
};

constexpr std::string_view kPurpose[] = {
    "I connect my daily tasks to the long-term impact I want to have",
    "I spend more time on work that matters and less time on work that is merely urgent",
    "I define my own version of success and measure myself against it",
    "I write down why each major project matters before I start it",
    "I review my values before saying yes to new commitments",
    "I spend an hour each week on work that serves others",
    "I write a one-line mission and read it every morning",
    "I ask how today's work connects to my five-year vision",
    "I decline opportunities that conflict with my values",
    "I volunteer my skills to a cause I care about",
    "I reflect on what gave me meaning at the end of each week",
    "I review my long-term goals every quarter",
    "I talk to the people my work helps",
    "I write down the impact I made at the end of every month",
    "I check that my calendar reflects what I say matters most",
};

constexpr CategorySentences kSet[] = {
    {"confidence", kConfidence},       {"leadership", kLeadership}, {"focus", kFocus},
    {"discipline", kDiscipline},       {"wealth", kWealth},         {"resilience", kResilience},
    {"communication", kCommunication}, {"mindset", kMindset},       {"health", kHealth},
    {"relationships", kRelationships}, {"creativity", kCreativity}, {"purpose", kPurpose},
};

} // namespace

// Concrete, behavioural sentences the user can pick from and add.
std::span<const CategorySentences> libraryCatalogue() {
    return kSet;
}

} // namespace brevola
