<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sw">
<context>
    <name>ActivityHome</name>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="41"/>
        <source>Activity</source>
        <translation>Shughuli</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="46"/>
        <source>Add post</source>
        <translation>Ongeza chapisho</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="52"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="71"/>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="72"/>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="82"/>
        <source>Filter by Alert type, name or message</source>
        <translation>Chuja kwa aina ya taarifa, jina au ujumbe</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="83"/>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="101"/>
        <source>No activity added yet..</source>
        <translation>Bado hakuna shughuli..</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="127"/>
        <source>Post to the group</source>
        <translation>Tuma ujumbe kwa kikundi</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="365"/>
        <source>Member Broadcast</source>
        <translation>Tangazo la Mwanachama</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="366"/>
        <source>Post</source>
        <translation>Chapisha</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="375"/>
        <source>Post subject</source>
        <translation>Kichwa cha chapisho</translation>
    </message>
    <message>
        <location filename="../src/reports/ActivityHome.qml" line="385"/>
        <source>Post message</source>
        <translation>Ujumbe wa chapisho</translation>
    </message>
</context>
<context>
    <name>ActivityHomeState</name>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="37"/>
        <source>Title</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="38"/>
        <source>Title Desc</source>
        <translation>Kichwa (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="39"/>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="40"/>
        <source>Description Desc</source>
        <translation>Maelezo (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="41"/>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="42"/>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="43"/>
        <source>UserName</source>
        <translation>Jina la mtumiaji</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="44"/>
        <source>UserName Desc</source>
        <translation>Jina la mtumiaji (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="45"/>
        <source>Category</source>
        <translation>Aina</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="46"/>
        <source>Category Desc</source>
        <translation>Aina (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="210"/>
        <source>Provide a post title and the message to be posted</source>
        <translation>Weka kichwa cha chapisho na ujumbe wa kuchapishwa</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="213"/>
        <source>Please wait as we post the message ..</source>
        <translation>Tafadhali subiri tunapochapisha ujumbe ..</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="213"/>
        <source>Posting...</source>
        <translation>Inachapisha...</translation>
    </message>
    <message>
        <location filename="../src/reports/activityhome.cpp" line="227"/>
        <location filename="../src/reports/activityhome.cpp" line="234"/>
        <location filename="../src/reports/activityhome.cpp" line="237"/>
        <source>Member Broadcast</source>
        <translation>Tangazo la Mwanachama</translation>
    </message>
</context>
<context>
    <name>AddTransaction</name>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="30"/>
        <source>Add Transaction</source>
        <translation>Ongeza Muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="52"/>
        <source>Post for other</source>
        <translation>Rekodi kwa mwanachama mwingine</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="63"/>
        <source>Member ID or Phone</source>
        <translation>Nambari ya mwanachama au simu</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="90"/>
        <source>Selected</source>
        <translation>Amechaguliwa</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="139"/>
        <source>Select Transaction Type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="141"/>
        <source>Transaction type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="152"/>
        <source>Select LoanID</source>
        <translation>Chagua nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="153"/>
        <source>Loan ID</source>
        <translation>Nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="164"/>
        <source>Select Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="165"/>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="174"/>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="186"/>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="197"/>
        <source>Comments</source>
        <translation>Maoni</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="208"/>
        <source>Avoid comments as information provided is mostly enough</source>
        <translation>Epuka maoni, kwa kuwa taarifa uliyotoa kwa kawaida inatosha</translation>
    </message>
    <message>
        <location filename="../src/transactions/AddTransaction.qml" line="216"/>
        <source>Submit</source>
        <translation>Wasilisha</translation>
    </message>
</context>
<context>
    <name>AddTransactionState</name>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="40"/>
        <source>Member ID: %1</source>
        <translation>Nambari ya mwanachama: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="316"/>
        <source>Specify the amount</source>
        <translation>Weka kiasi</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="321"/>
        <source>Select the transaction type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="326"/>
        <source>Select the member to post for</source>
        <translation>Chagua mwanachama unayemrekodia</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="335"/>
        <source>Your names are missing: log in again to request a loan</source>
        <translation>Majina yako hayapo: ingia tena ili kuomba mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="342"/>
        <source>Select the loan ID</source>
        <translation>Chagua nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="347"/>
        <source>Please wait as we add the transaction..</source>
        <translation>Tafadhali subiri tunapoongeza muamala..</translation>
    </message>
    <message>
        <location filename="../src/transactions/addtransaction.cpp" line="347"/>
        <location filename="../src/transactions/addtransaction.cpp" line="368"/>
        <location filename="../src/transactions/addtransaction.cpp" line="375"/>
        <location filename="../src/transactions/addtransaction.cpp" line="378"/>
        <source>Transaction</source>
        <translation>Muamala</translation>
    </message>
</context>
<context>
    <name>AdminPanel</name>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="35"/>
        <source>Administration Panel</source>
        <translation>Paneli ya Msimamizi</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="106"/>
        <source>Send Message</source>
        <translation>Tuma Ujumbe</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="107"/>
        <source>Send</source>
        <translation>Tuma</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="115"/>
        <source>Push Notification</source>
        <translation>Arifa ya simu</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="124"/>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="136"/>
        <source>Subject</source>
        <translation>Kichwa</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="146"/>
        <source>Message</source>
        <translation>Ujumbe</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="155"/>
        <location filename="../src/administration/AdminPanel.qml" line="255"/>
        <source>Characters %1</source>
        <translation>Herufi %1</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="163"/>
        <source>Add Event</source>
        <translation>Ongeza Tukio</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="164"/>
        <source>Add</source>
        <translation>Ongeza</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="172"/>
        <source>End Date</source>
        <translation>Tarehe ya mwisho</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="193"/>
        <location filename="../src/administration/AdminPanel.qml" line="205"/>
        <source>Member</source>
        <translation>Mwanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="204"/>
        <source>Select Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="236"/>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <location filename="../src/administration/AdminPanel.qml" line="246"/>
        <source>Description</source>
        <translation>Maelezo</translation>
    </message>
</context>
<context>
    <name>AdminPanelState</name>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="24"/>
        <source>Group Settings</source>
        <translation>Mipangilio ya Kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="25"/>
        <source>Configure group options</source>
        <translation>Weka chaguo za kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="26"/>
        <source>Membership Management</source>
        <translation>Usimamizi wa Wanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="27"/>
        <source>Delete or Approve Members</source>
        <translation>Futa au idhinisha wanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="28"/>
        <source>Transaction Management</source>
        <translation>Usimamizi wa Miamala</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="29"/>
        <source>Approve Update or Transactions</source>
        <translation>Idhinisha au sasisha miamala</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="30"/>
        <source>Send Alerts/SMS</source>
        <translation>Tuma Arifa/SMS</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="31"/>
        <source>Send alerts or SMSs to members</source>
        <translation>Tuma arifa au SMS kwa wanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="32"/>
        <source>Add Contribution Events</source>
        <translation>Ongeza Matukio ya Michango</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="33"/>
        <source>Events for contributions eg. death</source>
        <translation>Matukio ya michango k.m. msiba</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="198"/>
        <source>You do not the necessary rights to accesses this module</source>
        <translation>Huna ruhusa ya kufungua sehemu hii</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="255"/>
        <source>Provide a post title and the message to be posted</source>
        <translation>Weka kichwa cha chapisho na ujumbe wa kuchapishwa</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="258"/>
        <source>Please wait as we post the message ..</source>
        <translation>Tafadhali subiri tunapochapisha ujumbe ..</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="258"/>
        <source>Posting...</source>
        <translation>Inachapisha...</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="271"/>
        <source>Admin Messaging</source>
        <translation>Ujumbe wa Msimamizi</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="280"/>
        <source>Provide event title.</source>
        <translation>Weka jina la tukio.</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="283"/>
        <source>Please wait as we create the event ..</source>
        <translation>Tafadhali subiri tunapounda tukio ..</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="283"/>
        <source>Creating...</source>
        <translation>Inaunda...</translation>
    </message>
    <message>
        <location filename="../src/administration/adminpanel.cpp" line="297"/>
        <source>Event Creation</source>
        <translation>Kuunda Tukio</translation>
    </message>
</context>
<context>
    <name>AllMembersState</name>
    <message>
        <location filename="../src/administration/allmembers.cpp" line="4"/>
        <source>All Members (%1)</source>
        <translation>Wanachama Wote (%1)</translation>
    </message>
    <message>
        <location filename="../src/administration/allmembers.cpp" line="4"/>
        <source>Filter by Name, Member ID or Phone</source>
        <translation>Chuja kwa jina, nambari ya mwanachama au simu</translation>
    </message>
</context>
<context>
    <name>CategoryTransactions</name>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="55"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="70"/>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="71"/>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="81"/>
        <source>Pay. code, TID, Name, or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina, au nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="82"/>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="100"/>
        <source>No transactions added yet..</source>
        <translation>Bado hakuna miamala..</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="246"/>
        <source>Submit MPESA</source>
        <translation>Wasilisha M-Pesa</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="247"/>
        <source>Submit</source>
        <translation>Wasilisha</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="254"/>
        <source>Enter the MPESA CODE that was received upon payment.</source>
        <translation>Weka msimbo wa M-Pesa uliopokea ulipolipa.</translation>
    </message>
    <message>
        <location filename="../src/transactions/CategoryTransactions.qml" line="262"/>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
</context>
<context>
    <name>CategoryTransactionsState</name>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="37"/>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="38"/>
        <source>Amount Desc</source>
        <translation>Kiasi (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="39"/>
        <source>Member Name</source>
        <translation>Jina la mwanachama</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="40"/>
        <source>Member Name Desc</source>
        <translation>Jina la mwanachama (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="41"/>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="42"/>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="43"/>
        <source>Transaction Type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="44"/>
        <source>Transaction Type Desc</source>
        <translation>Aina ya muamala (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="66"/>
        <source>TID: %1</source>
        <translation>TID: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="75"/>
        <source>Pay. Code: %1</source>
        <translation>Msimbo wa malipo: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="177"/>
        <source>Loan ID: %1</source>
        <translation>Nambari ya mkopo: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="294"/>
        <source>Enter a valid MPESA code, 10 characters long</source>
        <translation>Weka msimbo sahihi wa M-Pesa, wenye herufi 10</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="297"/>
        <source>Submitting MPESA code...</source>
        <translation>Inawasilisha msimbo wa M-Pesa...</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="297"/>
        <source>Payment..</source>
        <translation>Malipo..</translation>
    </message>
    <message>
        <location filename="../src/transactions/categorytransactions.cpp" line="321"/>
        <source>MPESA Payment</source>
        <translation>Malipo ya M-Pesa</translation>
    </message>
</context>
<context>
    <name>EditTransactionDialog</name>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="14"/>
        <source>Edit Transactions</source>
        <translation>Hariri Muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="15"/>
        <source>Update</source>
        <translation>Sasisha</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="25"/>
        <source>Select Transaction Type</source>
        <translation>Chagua aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="27"/>
        <source>Transaction type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="35"/>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="45"/>
        <source>Transaction Code</source>
        <translation>Msimbo wa muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/EditTransactionDialog.qml" line="55"/>
        <source>Comments</source>
        <translation>Maoni</translation>
    </message>
</context>
<context>
    <name>GroupSettings</name>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="22"/>
        <source>Group Settings</source>
        <translation>Mipangilio ya Kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="28"/>
        <source>Stop editing</source>
        <translation>Acha kuhariri</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="28"/>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="34"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="40"/>
        <source>Choose a picture</source>
        <translation>Chagua picha</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="41"/>
        <source>Images (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</source>
        <translation>Picha (*.png *.jpg *.jpeg *.gif *.bmp *.webp)</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="41"/>
        <source>All files (*)</source>
        <translation>Faili zote (*)</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="128"/>
        <source>Click on the pen at the top right to edit values.</source>
        <translation>Bofya kalamu iliyo juu kulia ili kuhariri.</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="144"/>
        <source>Group logo</source>
        <translation>Nembo ya kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="169"/>
        <source>Current members %1. Your Group maximum size is %2</source>
        <translation>Wanachama kwa sasa %1. Idadi ya juu ya kikundi chako ni %2</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="174"/>
        <source>Group maximum size and Name cannot be changed. Contact us to change</source>
        <translation>Idadi ya juu na jina la kikundi haviwezi kubadilishwa. Wasiliana nasi ili kubadilisha</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="178"/>
        <source>Transaction Management:</source>
        <translation>Usimamizi wa Miamala:</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="181"/>
        <source>Admins Can Record transactions on behalf of members</source>
        <translation>Wasimamizi wanaweza kurekodi miamala kwa niaba ya wanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="185"/>
        <source>Admins Cannot Approve their transactions or transactions they created. Use ONLY if you have more than 1 admins</source>
        <translation>Wasimamizi hawawezi kuidhinisha miamala yao wenyewe au waliyoiunda. Tumia TU kama mna wasimamizi zaidi ya 1</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="189"/>
        <source>Group Interest</source>
        <translation>Riba ya Kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="194"/>
        <source>Compound Interest</source>
        <translation>Riba ya mchanganyiko</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="199"/>
        <source>Simple Interest</source>
        <translation>Riba ya kawaida</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="208"/>
        <source>Monthly</source>
        <translation>Kila mwezi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="213"/>
        <source>Yearly</source>
        <translation>Kila mwaka</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="218"/>
        <source>Interest Rate value</source>
        <translation>Kiwango cha riba</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="224"/>
        <source>Interest Rate</source>
        <translation>Kiwango cha riba</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="232"/>
        <source>The value entered is a percentage e.g 10 means 10%. Do not enter the percentage symbol.
Updated interest rate will not affect Interest values that have already been generated.</source>
        <translation>Thamani unayoweka ni asilimia, k.m. 10 ina maana ya 10%. Usiweke alama ya asilimia.
Kiwango kipya cha riba hakitabadilisha riba ambayo tayari imekokotolewa.</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="247"/>
        <source>Group Alerts:</source>
        <translation>Arifa za Kikundi:</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="250"/>
        <source>Send Alert to everyone in the group when a member transacts. When this option is off, alerts go to admins ONLY</source>
        <translation>Tuma arifa kwa kila mtu kikundini mwanachama anapofanya muamala. Chaguo hili likizimwa, arifa huenda kwa wasimamizi TU</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="254"/>
        <source>Remind members if Contributions are not in by day %1 of every Month. The default Date is 5th</source>
        <translation>Wakumbushe wanachama kama michango haijaingia kufikia siku ya %1 ya kila mwezi. Tarehe ya kawaida ni tarehe 5</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="273"/>
        <source>Reminder day</source>
        <translation>Siku ya ukumbusho</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="294"/>
        <source>Day %1</source>
        <translation>Siku %1</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="310"/>
        <source>Current day of the month: %1</source>
        <translation>Siku ya mwezi iliyowekwa: %1</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="315"/>
        <source>Save Date</source>
        <translation>Hifadhi Tarehe</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="322"/>
        <source>Group Modules:</source>
        <translation>Sehemu za Kikundi:</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="325"/>
        <source>Activate or Deactivate Group Loan &amp; Interest Modules</source>
        <translation>Washa au zima sehemu za mikopo na riba za kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="329"/>
        <source>Activate or Deactivate Group Membership Fee Module</source>
        <translation>Washa au zima sehemu ya ada ya uanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="333"/>
        <source>Activate or Deactivate Group Expenses Module</source>
        <translation>Washa au zima sehemu ya matumizi ya kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="337"/>
        <source>Activate or Deactivate Group Fines Module</source>
        <translation>Washa au zima sehemu ya faini za kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="341"/>
        <source>Activate or Deactivate Contributions association with Events</source>
        <translation>Washa au zima kuhusisha michango na matukio</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="345"/>
        <source>Group Reports:</source>
        <translation>Ripoti za Kikundi:</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="348"/>
        <source>Group members can only access their reports -not group reports</source>
        <translation>Wanachama wanaweza kuona ripoti zao tu -si ripoti za kikundi</translation>
    </message>
    <message>
        <location filename="../src/administration/GroupSettings.qml" line="352"/>
        <source>Group members can download reports they have access to</source>
        <translation>Wanachama wanaweza kupakua ripoti wanazoruhusiwa kuona</translation>
    </message>
</context>
<context>
    <name>GroupSettingsState</name>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="65"/>
        <location filename="../src/administration/groupsettings.cpp" line="313"/>
        <location filename="../src/administration/groupsettings.cpp" line="332"/>
        <source>Update Logo</source>
        <translation>Sasisha Nembo</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="65"/>
        <location filename="../src/administration/groupsettings.cpp" line="278"/>
        <source>Update Interest Rate</source>
        <translation>Sasisha Kiwango cha Riba</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="106"/>
        <source>monthly</source>
        <translation>kila mwezi</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="106"/>
        <source>yearly</source>
        <translation>kila mwaka</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="107"/>
        <source>compoundInterest</source>
        <translation>riba ya mchanganyiko</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="107"/>
        <source>simpleInterest</source>
        <translation>riba ya kawaida</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="108"/>
        <source>Current Setting: Interest is computed %1 at the rate of %2% by use of %3</source>
        <translation>Mpangilio wa sasa: Riba inakokotolewa %1 kwa kiwango cha %2% kwa kutumia %3</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="267"/>
        <source>%1 is NOT a valid Interest Rate value</source>
        <translation>%1 SI kiwango sahihi cha riba</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="270"/>
        <source>Updating Interest Rate..</source>
        <translation>Inasasisha kiwango cha riba..</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="280"/>
        <location filename="../src/administration/groupsettings.cpp" line="287"/>
        <location filename="../src/administration/groupsettings.cpp" line="291"/>
        <source>Interest Rate Update</source>
        <translation>Kusasisha Kiwango cha Riba</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="315"/>
        <source>Logo Update</source>
        <translation>Kusasisha Nembo</translation>
    </message>
    <message>
        <location filename="../src/administration/groupsettings.cpp" line="334"/>
        <source>%1% uploaded..</source>
        <translation>%1% imepakiwa..</translation>
    </message>
</context>
<context>
    <name>ManagePersonalPendingTransactionsState</name>
    <message>
        <location filename="../src/transactions/managepersonalpendingtransactions.cpp" line="8"/>
        <source>Pending Transactions (%1)</source>
        <translation>Miamala Inayosubiri (%1)</translation>
    </message>
    <message>
        <location filename="../src/transactions/managepersonalpendingtransactions.cpp" line="9"/>
        <source>Pay. code, TID, Name, or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina, au nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/managepersonalpendingtransactions.cpp" line="10"/>
        <source>You have no pending transactions..</source>
        <translation>Huna miamala inayosubiri..</translation>
    </message>
</context>
<context>
    <name>ManageTransactionsState</name>
    <message>
        <location filename="../src/transactions/transactionmanagement.cpp" line="6"/>
        <source>Transaction Management (%1)</source>
        <translation>Usimamizi wa Miamala (%1)</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionmanagement.cpp" line="7"/>
        <source>Pay. code, TID, Name or LoanID</source>
        <translation>Msimbo wa malipo, TID, jina au nambari ya mkopo</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionmanagement.cpp" line="7"/>
        <source>No transactions added..</source>
        <translation>Hakuna miamala..</translation>
    </message>
</context>
<context>
    <name>MemberCard</name>
    <message>
        <location filename="../src/administration/MemberCard.qml" line="111"/>
        <source>Close the name editor</source>
        <translation>Funga uhariri wa jina</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberCard.qml" line="112"/>
        <source>Edit name</source>
        <translation>Hariri jina</translation>
    </message>
</context>
<context>
    <name>MemberListState</name>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="31"/>
        <source>Member ID</source>
        <translation>Nambari ya mwanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="32"/>
        <source>Member ID Desc</source>
        <translation>Nambari ya mwanachama (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="33"/>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="34"/>
        <source>First Name Desc</source>
        <translation>Jina la kwanza (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="35"/>
        <source>Email</source>
        <translation>Barua pepe</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="36"/>
        <source>Email Desc</source>
        <translation>Barua pepe (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="37"/>
        <source>Date Joined</source>
        <translation>Tarehe ya kujiunga</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="38"/>
        <source>Date Joined Desc</source>
        <translation>Tarehe ya kujiunga (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="68"/>
        <source> Since: %1</source>
        <translation> Tangu: %1</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="78"/>
        <source>Deactivate</source>
        <translation>Zima</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="79"/>
        <source>Activate</source>
        <translation>Washa</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="88"/>
        <source>Not Mangr</source>
        <translation>Si Meneja</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="89"/>
        <source>Is Mangr</source>
        <translation>Meneja</translation>
    </message>
    <message>
        <location filename="../src/administration/memberliststate.cpp" line="142"/>
        <source>No members added yet..</source>
        <translation>Bado hakuna wanachama..</translation>
    </message>
</context>
<context>
    <name>MemberManagement</name>
    <message>
        <location filename="../src/administration/MemberManagement.qml" line="31"/>
        <source>First Name</source>
        <translation>Jina la kwanza</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberManagement.qml" line="41"/>
        <source>Second Name</source>
        <translation>Jina la pili</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberManagement.qml" line="52"/>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberManagement.qml" line="58"/>
        <source>Update</source>
        <translation>Sasisha</translation>
    </message>
</context>
<context>
    <name>MemberManagementState</name>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="17"/>
        <source>Membership Management (%1)</source>
        <translation>Usimamizi wa Wanachama (%1)</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="17"/>
        <source>Filter by Name, Email or Phone</source>
        <translation>Chuja kwa jina, barua pepe au simu</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="18"/>
        <source>Member ID </source>
        <translation>Nambari ya mwanachama </translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="82"/>
        <source>Provide valid First Name and Second Name</source>
        <translation>Weka jina la kwanza na la pili sahihi</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="85"/>
        <source>Please wait as we update member details ..</source>
        <translation>Tafadhali subiri tunaposasisha taarifa za mwanachama ..</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="85"/>
        <source>Updating...</source>
        <translation>Inasasisha...</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="91"/>
        <location filename="../src/administration/membermanagement.cpp" line="95"/>
        <source>Member Name Edit</source>
        <translation>Kuhariri Jina la Mwanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="113"/>
        <location filename="../src/administration/membermanagement.cpp" line="129"/>
        <source>Please wait as we effect the change ..</source>
        <translation>Tafadhali subiri tunapofanya mabadiliko ..</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="113"/>
        <location filename="../src/administration/membermanagement.cpp" line="138"/>
        <location filename="../src/administration/membermanagement.cpp" line="141"/>
        <source>Membership</source>
        <translation>Uanachama</translation>
    </message>
    <message>
        <location filename="../src/administration/membermanagement.cpp" line="129"/>
        <source>Admin</source>
        <translation>Msimamizi</translation>
    </message>
</context>
<context>
    <name>MemberScreen</name>
    <message>
        <location filename="../src/administration/MemberScreen.qml" line="40"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberScreen.qml" line="55"/>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberScreen.qml" line="57"/>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <location filename="../src/administration/MemberScreen.qml" line="68"/>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <location filename="../src/reports/ReportList.qml" line="31"/>
        <source>Reports</source>
        <translation>Ripoti</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="36"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="68"/>
        <source>Report title, or description</source>
        <translation>Jina la ripoti, au maelezo</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="69"/>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="79"/>
        <location filename="../src/reports/ReportList.qml" line="83"/>
        <source>Apply Filters</source>
        <translation>Tumia vichujio</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="109"/>
        <source>Select desired options then click on the report to load</source>
        <translation>Chagua unachotaka kisha bofya ripoti ili kuifungua</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="114"/>
        <source>Specify Date Range</source>
        <translation>Chagua kipindi cha tarehe</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="118"/>
        <source>Start Date:</source>
        <translation>Tarehe ya kuanza:</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="127"/>
        <location filename="../src/reports/ReportList.qml" line="144"/>
        <source>Set Date</source>
        <translation>Weka Tarehe</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="129"/>
        <source>Set the start date</source>
        <translation>Weka tarehe ya kuanza</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="135"/>
        <source>End Date:</source>
        <translation>Tarehe ya mwisho:</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="146"/>
        <source>Set the end date</source>
        <translation>Weka tarehe ya mwisho</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="154"/>
        <source>Specify Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="161"/>
        <location filename="../src/reports/ReportList.qml" line="168"/>
        <source>Event</source>
        <translation>Tukio</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="167"/>
        <source>Select Event</source>
        <translation>Chagua tukio</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="175"/>
        <source>All events</source>
        <translation>Matukio yote</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="178"/>
        <location filename="../src/reports/ReportList.qml" line="220"/>
        <source>ALL</source>
        <translation>YOTE</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="184"/>
        <source>Specify Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="191"/>
        <location filename="../src/reports/ReportList.qml" line="200"/>
        <source>Member</source>
        <translation>Mwanachama</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="199"/>
        <source>Select Member</source>
        <translation>Chagua mwanachama</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="217"/>
        <source>All members</source>
        <translation>Wanachama wote</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportList.qml" line="238"/>
        <source>No reports are available added yet..</source>
        <translation>Bado hakuna ripoti..</translation>
    </message>
</context>
<context>
    <name>ReportViewer</name>
    <message>
        <location filename="../src/reports/ReportViewer.qml" line="53"/>
        <source>Download</source>
        <translation>Pakua</translation>
    </message>
    <message>
        <location filename="../src/reports/ReportViewer.qml" line="91"/>
        <source>Loading the report</source>
        <translation>Inapakia ripoti</translation>
    </message>
</context>
<context>
    <name>ReportViewerState</name>
    <message>
        <location filename="../src/reports/reportviewer.cpp" line="156"/>
        <location filename="../src/reports/reportviewer.cpp" line="187"/>
        <location filename="../src/reports/reportviewer.cpp" line="217"/>
        <source>The report could not be saved on this device.</source>
        <translation>Ripoti haikuweza kuhifadhiwa kwenye kifaa hiki.</translation>
    </message>
</context>
<context>
    <name>TransactionCard</name>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="93"/>
        <source>Pay. Code: %1</source>
        <translation>Msimbo wa malipo: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="106"/>
        <source>TID: %1</source>
        <translation>TID: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="140"/>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="140"/>
        <source>Approve</source>
        <translation>Idhinisha</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="148"/>
        <source>Edit</source>
        <translation>Hariri</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionCard.qml" line="156"/>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
</context>
<context>
    <name>TransactionDialog</name>
    <message>
        <location filename="../src/transactions/TransactionDialog.qml" line="75"/>
        <source>Cancel</source>
        <translation>Ghairi</translation>
    </message>
</context>
<context>
    <name>TransactionListState</name>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="36"/>
        <source>Approved First</source>
        <translation>Zilizoidhinishwa kwanza</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="37"/>
        <source>Waiting First</source>
        <translation>Zinazosubiri kwanza</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="38"/>
        <source>Amount</source>
        <translation>Kiasi</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="39"/>
        <source>Amount Desc</source>
        <translation>Kiasi (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="40"/>
        <source>Member Name</source>
        <translation>Jina la mwanachama</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="41"/>
        <source>Member Name Desc</source>
        <translation>Jina la mwanachama (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="42"/>
        <source>Date Created</source>
        <translation>Tarehe ya kuundwa</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="43"/>
        <source>Date Created Desc</source>
        <translation>Tarehe ya kuundwa (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="44"/>
        <source>Transaction Type</source>
        <translation>Aina ya muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="45"/>
        <source>Transaction Type Desc</source>
        <translation>Aina ya muamala (kushuka)</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="72"/>
        <source>Loan ID: %1</source>
        <translation>Nambari ya mkopo: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="254"/>
        <source>Approved</source>
        <translation>Imeidhinishwa</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="254"/>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="255"/>
        <source>Please wait as we %1 the transaction..</source>
        <translation>Tafadhali subiri tunapoweka muamala kuwa &quot;%1&quot;..</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="256"/>
        <source>%1 Transaction</source>
        <translation>Muamala: %1</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="260"/>
        <location filename="../src/transactions/transactionliststate.cpp" line="303"/>
        <location filename="../src/transactions/transactionliststate.cpp" line="325"/>
        <source>Transaction</source>
        <translation>Muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="303"/>
        <source>Please wait as we update the transaction..</source>
        <translation>Tafadhali subiri tunaposasisha muamala..</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="308"/>
        <source>Update Transaction</source>
        <translation>Sasisha Muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="322"/>
        <source>Please wait as we delete the transaction..</source>
        <translation>Tafadhali subiri tunapofuta muamala..</translation>
    </message>
    <message>
        <location filename="../src/transactions/transactionliststate.cpp" line="322"/>
        <source>Delete Transaction</source>
        <translation>Futa Muamala</translation>
    </message>
</context>
<context>
    <name>TransactionScreen</name>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="18"/>
        <source>Approved</source>
        <translation>Imeidhinishwa</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="18"/>
        <source>Waiting</source>
        <translation>Inasubiri</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="53"/>
        <source>Refresh</source>
        <translation>Onyesha upya</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="68"/>
        <source>Specify Order Criteria</source>
        <translation>Chagua jinsi ya kupanga</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="70"/>
        <source>Order</source>
        <translation>Mpangilio</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="81"/>
        <source>Search</source>
        <translation>Tafuta</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="125"/>
        <source>Set To %1</source>
        <translation>Weka kuwa &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="126"/>
        <source>Set to %1</source>
        <translation>Weka &quot;%1&quot;</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="133"/>
        <source>Are you sure you want to set the transaction to %1 ?</source>
        <translation>Una uhakika unataka kuweka muamala kuwa &quot;%1&quot;?</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="148"/>
        <source>Delete Transaction</source>
        <translation>Futa Muamala</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="149"/>
        <source>Delete</source>
        <translation>Futa</translation>
    </message>
    <message>
        <location filename="../src/transactions/TransactionScreen.qml" line="156"/>
        <source>Are you sure you want to delete the transaction?</source>
        <translation>Una uhakika unataka kufuta muamala huu?</translation>
    </message>
</context>
</TS>
