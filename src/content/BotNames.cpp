/*
 * Holds the computer players' names as one constant string, to be split at the commas.
 */
#include "content/BotNames.h"

namespace BotNames {

// Adjacent literals join into one string, so each row but the last needs its closing comma:
// without it "Diya" and "Priya" would merge and every later entry would move down one.
const std::string_view playerNamesString =
    "-,-,-,-,"
    "Aarav,Vivaan,Aditya,Arjun,Krishna,Ishaan,Rohan,Kabir,Ananya,Diya,"
    "Priya,Kavya,Meera,Riya,Sneha,Pooja,Rahul,Amit,Vikram,Sanjay,"
    "Harsh,Nikhil,Deepak,Manish,Suresh,Ramesh,Jignesh,Hetal,Bhavna,Chirag,"
    "Dhruv,Foram,Kinjal,Mitesh,Nirav,Parth,Krupa,Urvi,Yash,Zeel,"
    "Lakshmi,Gopal,Farhan,Imran,Ayesha,Simran,Gurpreet,Harpreet,Anjali,Tanvi,"
    "Neha,Sunil,Kiran,Mohan,Radha,Shreya,Varun,Naveen,Aisha,Omar,"
    "Liam,Emma,Noah,Olivia,Lucas,Sofia,Mateo,Yuki,Hana,Chen,"
    "Mei,Ivan,Elena,Kwame,Amara,Diego,Lars,Ingrid";

}  // namespace BotNames
